#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The faults switched on for one request string; several may combine (a delayed refusal).
struct FaultPlan
{
    qint64 delayMs = 0;
    bool status500 = false;
    bool notJson = false;
    bool flipSuccessType = false;
    bool status404 = false;
    bool errcode = false;
    std::optional<QString> msg;

    bool isEmpty() const
    {
        return delayMs == 0 && !status500 && !notJson && !flipSuccessType && !status404 && !errcode && !msg;
    }
    // Reads one fault ("delay:25", "status500", "status404", "notjson", "successtype", "errcode",
    // "msg:TEXT") into the plan.
    bool add(const QString& fault);
    // "delay:25,msg:…", as the request log shows it.
    QString describe() const;
};

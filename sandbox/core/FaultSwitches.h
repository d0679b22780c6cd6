#pragma once

#include "sandbox/core/FaultPlan.h"
#include "sandbox/core/RequestKey.h"

#include <QHash>
#include <QString>

// The faults that tests switch on per request string, from command-line specs such as
// "act=api&ctrl=getIcon=delay:25" or "act=api&ctrl=getCates=msg:请先登录", and the one spec
// "elsewhere", which ends every login as a login on another device does.
class FaultSwitches
{
public:
    // Returns false, with the reason in error, for a spec that names no request or no known fault.
    bool add(const QString& spec, QString* error);
    FaultPlan planFor(const RequestKey& key) const { return plans_.value(key.text()); }
    // Faults of a path outside the service's requests ("/sns/userinfo=errcode").
    FaultPlan planForPath(const QString& path) const { return pathPlans_.value(path); }
    // Every request that carries a token is refused with loggedInElsewhereMessage().
    bool loggedInElsewhere() const { return loggedInElsewhere_; }
    static QString loggedInElsewhereMessage()
    {
        return QStringLiteral("您的账号在其他终端登陆，请重新登陆！");
    }

    static QString helpText();

private:
    bool addPath(const QString& spec);

    QHash<QString, FaultPlan> plans_;
    QHash<QString, FaultPlan> pathPlans_;
    bool loggedInElsewhere_ = false;
};

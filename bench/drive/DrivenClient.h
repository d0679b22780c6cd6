#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

// The release app started against a sandbox for a benchmark that drives it, its standard output and
// error read as one: lines can be waited for, and the rest is read away so that the app never blocks
// on a full pipe. The app is killed when this goes.
class DrivenClient
{
public:
    // Starts rebate-client on the data folder with the environment's variables plus the given
    // NAME=value ones (the web engine's sandbox off, as it must be for root).
    DrivenClient(const QString& baseUrl, const QString& dataDir, const QStringList& environment);
    ~DrivenClient();
    DrivenClient(const DrivenClient&) = delete;
    DrivenClient& operator=(const DrivenClient&) = delete;

    qint64 processId() const { return process_.processId(); }
    bool isRunning() const { return process_.state() == QProcess::Running; }
    // The next line that holds the text, or nothing once the app has ended or the time is out.
    std::optional<QString> waitForLine(const QString& text, int timeoutMs);
    // Lets the time pass while reading the app's output away.
    void idle(int ms);
    QString environmentValue(const QString& name) const;

private:
    QProcess process_;
};

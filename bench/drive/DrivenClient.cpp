/*
 * Runs rebate-client as a child QProcess with stdout and stderr merged. Its helpers block the
 * calling thread: waitForLine scans the output for a text, and idle drains the output for a set
 * time. Construction starts the client; destruction kills it and waits up to 5 s.
 */
#include "drive/DrivenClient.h"

#include <QDeadlineTimer>
#include <algorithm>

DrivenClient::DrivenClient(const QString& baseUrl, const QString& dataDir, const QStringList& environment)
{
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    // Each entry splits at its first '=', so "A=b=c" sets A to "b=c". Later entries override
    // earlier ones and the system environment; the web engine switch comes last.
    for (const QString& entry : environment + QStringList{QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")})
        settings.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process_.setProcessEnvironment(settings);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral(REBATE_CLIENT_PATH),
                   {QStringLiteral("--base-url"), baseUrl, QStringLiteral("--data-dir"), dataDir});
}

DrivenClient::~DrivenClient()
{
    process_.kill();
    process_.waitForFinished(5000);
}

std::optional<QString> DrivenClient::waitForLine(const QString& text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        // Waits at most 50 ms for output, so the deadline and the process's end are rechecked
        // often.
        if (!process_.canReadLine())
            process_.waitForReadyRead(50);
        while (process_.canReadLine()) {
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            // Lines without the text are consumed and dropped.
            if (line.contains(text))
                return line;
        }
    }
    return std::nullopt;
}

void DrivenClient::idle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        // Waits in slices of at most 200 ms, shorter near the deadline, and discards the output so
        // the client never stalls on a full pipe.
        process_.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 200)));
        process_.readAll();
    }
}

QString DrivenClient::environmentValue(const QString& name) const
{
    // Reads the environment this object gave the process at start, not one queried from the
    // running process.
    return process_.processEnvironment().value(name);
}

#include "SandboxProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace SandboxProcess {

namespace {
constexpr int kStartTimeoutMs = 10000;
constexpr int kPollMs = 20;

// The first line of the log once it is written whole, else empty.
QString firstLine(const QString& log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const qsizetype end = text.indexOf('\n');
    return end < 0 ? QString() : QString::fromUtf8(text.left(end)).trimmed();
}
} // namespace

std::optional<QString> start(QProcess& sandbox, const QString& dataDir)
{
    const QString log = QDir(dataDir).filePath(QStringLiteral("sandbox.log"));
    sandbox.setStandardOutputFile(log);
    sandbox.start(QStringLiteral(REBATE_SANDBOX_PATH),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir});
    if (!sandbox.waitForStarted(kStartTimeoutMs))
        return std::nullopt;
    QString line;
    // Waiting for its end is the pause between looks, and notices a sandbox that quit.
    for (const QDeadlineTimer deadline(kStartTimeoutMs); line.isEmpty() && !deadline.hasExpired();) {
        if (sandbox.waitForFinished(kPollMs))
            return std::nullopt;
        line = firstLine(log);
    }
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:\\d+/)$")).match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

} // namespace SandboxProcess

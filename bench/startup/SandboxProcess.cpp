/*
 * Launches the sandbox binary with its standard output going to sandbox.log, then polls that log
 * until a "listening on" line gives the address it bound. logLine rereads the whole file on each
 * call and looks only at lines already ended by a line break.
 */
#include "SandboxProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>

namespace SandboxProcess {

namespace {
constexpr int kStartTimeoutMs = 10000;
constexpr int kPollMs = 20;
const QString kListening = QStringLiteral("listening on ");

QString logPath(const QString& dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("sandbox.log"));
}
} // namespace

QString logLine(const QString& dataDir, const QString& prefix)
{
    QFile file(logPath(dataDir));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    // What follows the last line break is still being written.
    lines.removeLast();
    for (const QByteArray& bytes : std::as_const(lines)) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.startsWith(prefix))
            return line;
    }
    return {};
}

std::optional<QString> start(QProcess& sandbox, const QString& dataDir)
{
    sandbox.setStandardOutputFile(logPath(dataDir));
    sandbox.start(QStringLiteral(REBATE_SANDBOX_PATH),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir});
    if (!sandbox.waitForStarted(kStartTimeoutMs))
        return std::nullopt;
    QString line;
    // Waiting for its end is the pause between looks, and notices a sandbox that quit.
    for (const QDeadlineTimer deadline(kStartTimeoutMs); line.isEmpty() && !deadline.hasExpired();) {
        if (sandbox.waitForFinished(kPollMs))
            return std::nullopt;
        line = logLine(dataDir, kListening);
    }
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:\\d+/)$")).match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

} // namespace SandboxProcess

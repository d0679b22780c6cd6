#include "ReturningLaunch.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

namespace ReturningLaunch {

namespace {
std::optional<QString> startSandbox(QProcess& sandbox, const QString& dataDir)
{
    sandbox.start(QStringLiteral(REBATE_SANDBOX_PATH),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir});
    if (!sandbox.waitForReadyRead(10000))
        return std::nullopt;
    const QString line = QString::fromUtf8(sandbox.readLine()).trimmed();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:\\d+/)$")).match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1) + QStringLiteral("?");
}

void markReturningLaunch(const QString& dataDir)
{
    QDir(dataDir).mkpath(QStringLiteral("Documents"));
    QFile file(QDir(dataDir).filePath(QStringLiteral("Documents/version.data")));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("CFBundleShortVersionString"),
                                          QStringLiteral(REBATE_APP_VERSION)}})
                   .toJson());
}

} // namespace

std::optional<QString> prepare(QProcess& sandbox, const QString& sandboxDir, const QString& clientDir)
{
    const std::optional<QString> baseUrl = startSandbox(sandbox, sandboxDir);
    if (!baseUrl) {
        std::fprintf(stderr, "rebate-sandbox did not start\n");
        return std::nullopt;
    }
    markReturningLaunch(clientDir);
    return baseUrl;
}

} // namespace ReturningLaunch

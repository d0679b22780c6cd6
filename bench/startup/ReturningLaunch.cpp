#include "ReturningLaunch.h"

#include "SandboxProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace ReturningLaunch {

namespace {
void markReturningLaunch(const QString& dataDir)
{
    QDir(dataDir).mkpath(QStringLiteral("Documents"));
    QFile file(QDir(dataDir).filePath(QStringLiteral("Documents/version.data")));
    // The file holds a JSON object whose CFBundleShortVersionString is set to REBATE_APP_VERSION.
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("CFBundleShortVersionString"),
                                          QStringLiteral(REBATE_APP_VERSION)}})
                   .toJson());
}

} // namespace

std::optional<QString> prepare(QProcess& sandbox, const QString& sandboxDir, const QString& clientDir)
{
    const std::optional<QString> origin = SandboxProcess::start(sandbox, sandboxDir);
    if (!origin) {
        std::fprintf(stderr, "rebate-sandbox did not start\n");
        return std::nullopt;
    }
    // The client folder is marked only when the sandbox has started.
    markReturningLaunch(clientDir);
    return *origin + QStringLiteral("?");
}

} // namespace ReturningLaunch

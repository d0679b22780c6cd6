/*
 * Resolves the app's data folder once, either set explicitly or taken lazily from the platform
 * default, and creates the folder. The documents and caches folders are built beneath it on each
 * request.
 */
#include "platform/foundation/AppDirectories.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// Empty until setDataDirectory runs, either explicitly or from the first dataDirectory call.
QString& dataPath()
{
    static QString path;
    return path;
}

QString subfolder(const QString& name)
{
    const QString path = QDir(AppDirectories::dataDirectory()).filePath(name);
    // mkpath runs on each request, so the folder exists even if it was removed since the last
    // call.
    QDir().mkpath(path);
    return path;
}
} // namespace

void AppDirectories::setDataDirectory(const QString& path)
{
    QDir().mkpath(path);
    // Stored absolute, so a relative path is resolved against the working directory at the time of
    // the call.
    dataPath() = QDir(path).absolutePath();
}

QString AppDirectories::dataDirectory()
{
    if (dataPath().isEmpty())
        setDataDirectory(standardDataDirectory());
    return dataPath();
}

QString AppDirectories::documentsDirectory()
{
    return subfolder(QStringLiteral("Documents"));
}

QString AppDirectories::cachesDirectory()
{
    return subfolder(QStringLiteral("Caches"));
}

QString AppDirectories::standardDataDirectory()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // When Qt reports no application data location, a hidden folder in the home directory is used
    // instead.
    return location.isEmpty() ? QDir::home().filePath(QStringLiteral(".rebate-client")) : location;
}

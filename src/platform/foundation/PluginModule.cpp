/*
 * Resolves a module's path, preferring a file of the same name in the program's folder over the
 * built path. It then either maps the library ahead of time or loads its plugin instance, logging
 * a failure together with the feature's name.
 */
#include "platform/foundation/PluginModule.h"

#include "platform/foundation/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>

namespace {
QString modulePath(const QString& builtPath)
{
    // Only the file name of the built path is kept for the program-folder candidate.
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QFileInfo(builtPath).fileName());
    return QFileInfo::exists(besideProgram) ? besideProgram : builtPath;
}
} // namespace

QObject* PluginModule::load(const QString& builtPath, const QString& feature)
{
    QPluginLoader loader(modulePath(builtPath));
    QObject* entry = loader.instance();
    if (!entry)
        Log::write(
            QStringLiteral("the %1 module could not be loaded: %2").arg(feature, loader.errorString()));
    return entry;
}

// The library stays mapped when its handle goes; the loader's own load finds it in place.
void PluginModule::map(const QString& builtPath)
{
    QLibrary(modulePath(builtPath)).load();
}

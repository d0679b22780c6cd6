#include "platform/ui/WebEngineModule.h"

#include "platform/foundation/Log.h"
#include "platform/ui/WebEngineBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {
// Next to the program when installed; where the build put it otherwise (tests and benchmarks run
// from their own folders).
QString modulePath()
{
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QFileInfo(QStringLiteral(REBATE_WEBENGINE_MODULE)).fileName());
    return QFileInfo::exists(besideProgram) ? besideProgram : QStringLiteral(REBATE_WEBENGINE_MODULE);
}

WebEngineBackend* load()
{
    QPluginLoader loader(modulePath());
    auto* backend = qobject_cast<WebEngineBackend*>(loader.instance());
    if (!backend)
        Log::write(QStringLiteral("the web engine module could not be loaded: %1").arg(loader.errorString()));
    return backend;
}
} // namespace

WebEngineBackend* WebEngineModule::backend()
{
    static WebEngineBackend* const loaded = load();
    return loaded;
}

#include "platform/ui/WebEngineModule.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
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

bool tried = false;
WebEngineBackend* loaded = nullptr;

void later(std::function<void()> done)
{
    if (done)
        MainQueue::async(QCoreApplication::instance(), std::move(done));
}
} // namespace

WebEngineBackend* WebEngineModule::backend()
{
    if (!tried) {
        tried = true;
        loaded = load();
    }
    return loaded;
}

WebEngineBackend* WebEngineModule::loadedBackend()
{
    return loaded;
}

// An engine that never ran has nothing cached, and must not be started just to say so.
void WebEngineModule::clearCaches(std::function<void()> done)
{
    WebEngineBackend* engine = loadedBackend();
    if (!engine) {
        later(std::move(done));
        return;
    }
    engine->clearCaches([done = std::move(done)]() mutable { later(std::move(done)); });
}

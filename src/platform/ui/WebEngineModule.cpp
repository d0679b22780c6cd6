#include "platform/ui/WebEngineModule.h"

#include "platform/foundation/MainQueue.h"
#include "platform/foundation/PluginModule.h"
#include "platform/ui/WebEngineBackend.h"

#include <QCoreApplication>

namespace {
WebEngineBackend* load()
{
    return qobject_cast<WebEngineBackend*>(
        PluginModule::load(QStringLiteral(REBATE_WEBENGINE_MODULE), QStringLiteral("web engine")));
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

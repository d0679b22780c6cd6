#include "platform/ui/WebEngineModule.h"

#include "platform/foundation/PluginModule.h"
#include "platform/ui/WebEngineBackend.h"

namespace {
WebEngineBackend* load()
{
    return qobject_cast<WebEngineBackend*>(
        PluginModule::load(QStringLiteral(REBATE_WEBENGINE_MODULE), QStringLiteral("web engine")));
}

bool tried = false;
WebEngineBackend* loaded = nullptr;
} // namespace

WebEngineBackend* WebEngineModule::backend()
{
    if (!tried) {
        tried = true;
        loaded = load();
    }
    return loaded;
}

#include "platform/ui/WebEngineModule.h"

#include "platform/foundation/PluginModule.h"
#include "platform/ui/WebEngineBackend.h"

namespace {
WebEngineBackend* load()
{
    return qobject_cast<WebEngineBackend*>(
        PluginModule::load(QStringLiteral(REBATE_WEBENGINE_MODULE), QStringLiteral("web engine")));
}
} // namespace

WebEngineBackend* WebEngineModule::backend()
{
    static WebEngineBackend* const loaded = load();
    return loaded;
}

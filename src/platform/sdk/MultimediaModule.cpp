/*
 * Loads the multimedia plugin on the first call only; a failed load or a plugin without this
 * interface stays nullptr for good.
 */
#include "platform/sdk/MultimediaModule.h"

#include "platform/foundation/PluginModule.h"
#include "platform/sdk/MultimediaBackend.h"

namespace {
MultimediaBackend* load()
{
    return qobject_cast<MultimediaBackend*>(
        PluginModule::load(QStringLiteral(REBATE_MULTIMEDIA_MODULE), QStringLiteral("multimedia")));
}
} // namespace

MultimediaBackend* MultimediaModule::backend()
{
    static MultimediaBackend* const loaded = load();
    return loaded;
}

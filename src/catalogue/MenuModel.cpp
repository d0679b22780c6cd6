/*
 * Maps one icon-menu entry from the reply and fetches the menu list. loadMenu posts the signed
 * request. On success it hands the mapped "data" list to the caller's block. A refusal or a failed
 * request cancels every request.
 */
#include "catalogue/MenuModel.h"

#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

const ModelProperties<MenuModel>& MenuModel::properties()
{
    using M = MenuModel;
    // Each reply key has the same name as the field it fills.
    static const ModelProperties<M> table{{"success", &M::success}, {"msg", &M::msg},
                                          {"img", &M::img},         {"name", &M::name},
                                          {"url", &M::url},         {"UIIdentifier", &M::UIIdentifier}};
    return table;
}

void MenuModel::loadMenu(const QObject* context, std::function<void(const QList<MenuModel>& entries)> onMenu)
{
    // The callbacks are tied to `context`, passed last.
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::GetParamDic(), requestString(),
        [onMenu = std::move(onMenu)](const JsonValue& reply) {
            // The refusal branch shows the service's message, cancels every outstanding request
            // and returns before the block runs.
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            // The block gets the whole "data" array mapped to entries, in the service's order.
            onMenu(ModelMapper::listFrom<MenuModel>(reply[QStringLiteral("data")].raw()));
            Hud::progress().dismiss();
        },
        [](const QString&) {
            // A failed request also cancels every request after dismissing the HUD.
            Hud::progress().dismiss();
            XYNetworkAPI::cancelAllRequest();
        },
        context);
}

/*
 * Sends "getMsg" for one message kind, with the login token and type signed by Times, after
 * showing the progress HUD. A reply whose "success" isNumberOne judges true reaches the caller as
 * its "data" value. A refusal shows the service's tip and cancels every request. A transport
 * failure ignores its text and only cancels.
 */
#include "account/MsgRequest.h"

#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

namespace MsgRequest {

void send(int type, const QObject* context, std::function<void(const JsonValue& data)> succeeded)
{
    Hud::progress().show();
    const QVariantMap fields =
        Times::signedFields({{QStringLiteral("token"), LoginToken::read()}, {QStringLiteral("type"), type}});
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields, kRequest,
        [succeeded = std::move(succeeded)](const JsonValue& reply) {
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            succeeded(reply[QStringLiteral("data")]);
        },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, context);
}

} // namespace MsgRequest

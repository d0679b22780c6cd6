/*
 * Builds and sends the distribution requests. fields adds the login token to the caller's fields
 * and has Times sign the result. send posts those fields to one request and passes on only the
 * "data" of a reply whose success is the text "1".
 */
#include "earnings/FxRequest.h"

#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"

namespace FxRequest {

QVariantMap fields(QVariantMap extra)
{
    // A "token" key in the extra fields is replaced by the stored one.
    extra.insert(QStringLiteral("token"), LoginToken::read());
    return Times::signedFields(std::move(extra));
}

void send(const QString& request, const QObject* context, std::function<void(const JsonValue& data)> onData)
{
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields(), request,
        [onData = std::move(onData)](const JsonValue& reply) {
            // On a refusal the service's message is shown, the requests are cancelled and the
            // block is never called.
            if (!isTextOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            // The block runs before the HUD is dismissed.
            onData(reply[QStringLiteral("data")]);
            Hud::progress().dismiss();
        },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, context);
}

} // namespace FxRequest

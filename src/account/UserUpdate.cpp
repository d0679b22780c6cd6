/*
 * Builds a signed update body and posts it. The reply is handled in two stages: the common
 * handling comes first (the service's tip, cancelling all requests, the progress HUD), and only
 * then does the caller's block for that outcome run.
 */
#include "account/UserUpdate.h"

#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

QVariantMap UserUpdate::fields(QVariantMap values)
{
    // The token goes in before signing, so the signature covers it. insert also replaces any
    // "token" key the caller passed in.
    values.insert(QStringLiteral("token"), LoginToken::read());
    return Times::signedFields(std::move(values));
}

void UserUpdate::post(const QVariantMap& values, const QObject* context, Blocks blocks)
{
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields(values), requestString(),
        [blocks](const JsonValue& reply) {
            if (isNumberOne(reply[QStringLiteral("success")])) {
                blocks.accepted();
                return;
            }
            XYNetworkAPI::queryFinishTip(reply);
            XYNetworkAPI::cancelAllRequest();
            if (blocks.refused)
                blocks.refused();
        },
        [blocks](const QString&) {
            Hud::progress().dismiss();
            // The progress HUD is taken down and every request is cancelled before the caller's
            // failure block runs, so that block finds nothing pending.
            XYNetworkAPI::cancelAllRequest();
            if (blocks.failed)
                blocks.failed();
        },
        context);
}

#include "account/ProfileRequest.h"

#include "account/ProfileModel.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <optional>

QVariantMap ProfileRequest::fields()
{
    return Times::signedFields({{QStringLiteral("token"), LoginToken::read()}});
}

void ProfileRequest::getUserInfo(const QObject* context, std::function<void(const ProfileModel&)> onProfile,
                                 Progress progress)
{
    if (progress == Progress::Shown)
        Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields(), requestString(),
        [onProfile = std::move(onProfile)](const JsonValue& reply) {
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            // Without a profile object there is nothing to copy: a refresh from it would empty the cache.
            const std::optional<ProfileModel> model =
                ProfileModel::fromData(reply[QStringLiteral("data")].raw());
            if (!model) {
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            onProfile(*model);
        },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, context);
}

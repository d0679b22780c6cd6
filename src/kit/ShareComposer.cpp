#include "kit/ShareComposer.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/ReplySuccess.h"
#include "service/SdkKeys.h"
#include "service/ServerSettings.h"
#include "service/ServiceConfig.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

namespace ShareComposer {

namespace {
UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}

void registerPlatforms(const QString& link)
{
    ShareSdk& sdk = ShareSdk::shared();
    sdk.setWXAppId(SdkKeys::weChatAppId(), SdkKeys::weChatAppSecret(), link);
    sdk.openNewSinaSSO(SdkKeys::weiboAppKey(), SdkKeys::weiboAppSecret(), link);
    sdk.setQQWithAppId(SdkKeys::qqAppId(), SdkKeys::qqAppKey(), link);
    sdk.setSupportWebView(true);
}

QString storedOrSpace(const JsonValue& value)
{
    const QString text = value.text();
    return kr_isNotEmpty(text) ? text : QStringLiteral(" ");
}
} // namespace

QString shareText(const QString& fallbackText)
{
    const QString stored = defaults().stringForKey(kShareWord);
    return stored.isNull() ? fallbackText : stored;
}

void present(ViewController* over, const Share& share)
{
    registerPlatforms(share.link);
    ShareSdk& sdk = ShareSdk::shared();
    sdk.showShareActionSheet(over,
                             {SdkKeys::shareAppKey(), shareText(share.fallbackText),
                              defaults().stringForKey(kShareImg), share.link, share.platforms},
                             [](int responseCode, const QString& platform) {
                                 if (responseCode == ShareSdk::Success)
                                     Log::write(QStringLiteral("share to sns name is %1").arg(platform));
                             });
    sdk.setQZoneData(
        Times::encodeToPercentEscapeString(share.link),
        QStringLiteral("来自%1App").arg(defaults().stringForKey(ServerSettings::kAppDisplayName)));
}

void fetchShareInfo(QObject* context)
{
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::GetParamDic(), kShareInfoRequest,
        [](const JsonValue& reply) {
            Hud::progress().dismiss();
            if (!isNumberOne(reply[QStringLiteral("success")]))
                return;
            const JsonValue data = reply[QStringLiteral("data")];
            defaults().setObject(storedOrSpace(data[QStringLiteral("img")]), kShareImg);
            defaults().setObject(storedOrSpace(data[QStringLiteral("word")]), kShareWord);
        },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, context);
}

QString invitationLink()
{
    return kServiceBaseURL() + QStringLiteral("mod=wap&act=other&ctrl=invfriends1&name=%1&tid=%2")
                                   .arg(defaults().stringForKey(QStringLiteral("nickname")),
                                        defaults().stringForKey(QStringLiteral("tid")));
}

} // namespace ShareComposer

/*
 * Configures the shared share SDK. registerSharePlatforms hides the platforms whose apps are
 * missing and then hands over the keys with the current invitation link; giveSharePlatformsLink
 * alone repeats the key step later.
 */
#include "service/SharePlatforms.h"

#include "platform/sdk/ShareSdk.h"
#include "service/InvitationLink.h"
#include "service/SdkKeys.h"

void registerSharePlatforms()
{
    ShareSdk& share = ShareSdk::shared();
    share.hideNotInstallPlatforms({QStringLiteral("sina"), QStringLiteral("qq"), QStringLiteral("qzone"),
                                   QStringLiteral("wxsession"), QStringLiteral("wxtimeline")});
    // invitationLink() is read at this point, so a later profile needs another
    // giveSharePlatformsLink call.
    giveSharePlatformsLink(invitationLink());
}

void giveSharePlatformsLink(const QString& link)
{
    ShareSdk& share = ShareSdk::shared();
    share.setWXAppId(SdkKeys::weChatAppId(), SdkKeys::weChatAppSecret(), link);
    share.openNewSinaSSO(SdkKeys::weiboAppKey(), SdkKeys::weiboAppSecret(), link);
    share.setQQWithAppId(SdkKeys::qqAppId(), SdkKeys::qqAppKey(), link);
    share.setSupportWebView(true);
}

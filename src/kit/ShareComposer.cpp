/*
 * Caches the share text and image in user defaults and builds each share from them. fetchShareInfo
 * fills the cache from the service, and shareText and present read it. present shows nothing until
 * the share has a link. invitationLink builds a link from the cached nickname and promotion id.
 */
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
#include "service/SharePlatforms.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QUrl>

namespace ShareComposer {

namespace {
const QString kNickname = QStringLiteral("nickname");
const QString kTid = QStringLiteral("tid");

UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}

// An empty image text is stored as a single space, so every successful reply sets the image key.
QString storedOrSpace(const JsonValue& value)
{
    const QString text = value.text();
    return kr_isNotEmpty(text) ? text : QStringLiteral(" ");
}

// Percent-encodes the stored value as UTF-8, e.g. "a&b" becomes "a%26b", so it stays one query
// field.
QString encoded(const QString& key)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(defaults().stringForKey(key)));
}
} // namespace

QString shareText(const QString& fallbackText)
{
    // A blank text would share nothing but spaces: the screen's own text says more.
    const QString stored = defaults().stringForKey(kShareWord);
    return kr_isNotEmpty(stored) ? stored : fallbackText;
}

void present(ViewController* over, const Share& share)
{
    // A share without a link (no promotion id cached yet) would only advertise the app for nobody.
    if (share.link.isEmpty()) {
        Log::write(QStringLiteral("share not shown: no link"));
        return;
    }
    // Hands the link to the share platforms before the panel is requested.
    giveSharePlatformsLink(share.link);
    ShareSdk& sdk = ShareSdk::shared();
    sdk.showShareActionSheet(over,
                             {SdkKeys::shareAppKey(), shareText(share.fallbackText),
                              defaults().stringForKey(kShareImg), share.link, share.platforms},
                             [](int responseCode, const QString& platform) {
                                 if (responseCode == ShareSdk::Success)
                                     Log::write(QStringLiteral("share to sns name is %1").arg(platform));
                             });
    // The link goes in percent-escaped, and the title carries the cached app display name.
    sdk.setQZoneData(
        Times::encodeToPercentEscapeString(share.link),
        QStringLiteral("来自%1App").arg(defaults().stringForKey(ServerSettings::kAppDisplayName)));
}

void fetchShareInfo(QObject* context)
{
    // The HUD is dismissed on a reply; a failure cancels all of the manager's requests.
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::GetParamDic(), kShareInfoRequest,
        [](const JsonValue& reply) {
            Hud::progress().dismiss();
            // A reply whose success is not one leaves the cached text and image as they were.
            if (!isNumberOne(reply[QStringLiteral("success")]))
                return;
            const JsonValue data = reply[QStringLiteral("data")];
            defaults().setObject(storedOrSpace(data[QStringLiteral("img")]), kShareImg);
            // An empty word removes the cached text, so shareText falls back to the screen's own
            // text.
            const QString word = data[QStringLiteral("word")].text();
            if (kr_isNotEmpty(word))
                defaults().setObject(word, kShareWord);
            else
                defaults().removeObjectForKey(kShareWord);
        },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, context);
}

// The service base followed by the invitation query, e.g. nickname "a&b" and id "7" give
// "name=a%26b&tid=7".
QString invitationLink()
{
    // Without a promotion id the page would credit nobody.
    if (!kr_isNotEmpty(defaults().stringForKey(kTid)))
        return {};
    // A nickname may hold "&" or "=", which would cut the address into other fields.
    return kServiceBaseURL() + QStringLiteral("mod=wap&act=other&ctrl=invfriends1&name=%1&tid=%2")
                                   .arg(encoded(kNickname), encoded(kTid));
}

} // namespace ShareComposer

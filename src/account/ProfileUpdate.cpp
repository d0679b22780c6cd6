#include "account/ProfileUpdate.h"

#include "account/ProfileCache.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

namespace {
// A key that is not stored goes out as the empty text.
QString stored(const QString& key)
{
    const QString value = ProfileCache::value(key);
    return value.isNull() ? QString(QLatin1String("")) : value;
}
} // namespace

QVariantMap ProfileUpdate::fields(const QString& isPhone)
{
    QVariantMap fields{{ProfileCache::kNickname, stored(ProfileCache::kNickname)},
                       {ProfileCache::kEmail, stored(ProfileCache::kEmail)},
                       {QStringLiteral("token"), LoginToken::read()},
                       {ProfileCache::kAddress, stored(ProfileCache::kAddress)}};
    if (isPhone == QLatin1String("1"))
        fields.insert(ProfileCache::kPhone, stored(ProfileCache::kPhone));
    return Times::signedFields(fields);
}

void ProfileUpdate::postUserInfo(const QString& isPhone, const QObject* context,
                                 std::function<void()> onUpdated)
{
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields(isPhone), requestString(),
        [onUpdated = std::move(onUpdated)](const JsonValue& reply) {
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                XYNetworkAPI::queryFinishTip(reply);
                XYNetworkAPI::cancelAllRequest();
                return;
            }
            Hud::progress().dismiss();
            Hud::progress().showSuccess(kUpdatedText);
            onUpdated();
        },
        [](const QString&) {
            Hud::progress().dismiss();
            XYNetworkAPI::cancelAllRequest();
        },
        context);
}

void ProfileUpdate::observeEditProfile(const QObject* observer, std::function<void()> onUpdated)
{
    NotificationCenter::defaultCenter().addObserver(
        observer, ProfileCache::kEditProfile,
        [observer, onUpdated = std::move(onUpdated)](const Notification& notification) {
            postUserInfo(notification.userInfo.value(ProfileCache::kIsPhone).toString(), observer, onUpdated);
        });
}

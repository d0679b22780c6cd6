#include "account/ProfileUpdate.h"

#include "account/ProfileCache.h"
#include "account/UserUpdate.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Hud.h"

namespace {
// A key that is not stored goes out as the empty text.
QString stored(const QString& key)
{
    const QString value = ProfileCache::value(key);
    return value.isNull() ? QString(QLatin1String("")) : value;
}

// The update's own fields, before the token and the signature.
QVariantMap values(const QString& isPhone)
{
    QVariantMap fields{{ProfileCache::kNickname, stored(ProfileCache::kNickname)},
                       {ProfileCache::kEmail, stored(ProfileCache::kEmail)},
                       {ProfileCache::kAddress, stored(ProfileCache::kAddress)}};
    if (isPhone == QLatin1String("1"))
        fields.insert(ProfileCache::kPhone, stored(ProfileCache::kPhone));
    return fields;
}
} // namespace

QString ProfileUpdate::requestString()
{
    return UserUpdate::requestString();
}

QVariantMap ProfileUpdate::fields(const QString& isPhone)
{
    return UserUpdate::fields(values(isPhone));
}

void ProfileUpdate::postUserInfo(const QString& isPhone, const QObject* context,
                                 std::function<void()> onUpdated, std::function<void()> onRefused)
{
    Hud::progress().show();
    UserUpdate::post(values(isPhone), context,
                     {[onUpdated = std::move(onUpdated)] {
                          Hud::progress().dismiss();
                          Hud::progress().showSuccess(kUpdatedText);
                          onUpdated();
                      },
                      std::move(onRefused)});
}

void ProfileUpdate::observeEditProfile(const QObject* observer, std::function<void()> onUpdated,
                                       std::function<void()> onRefused)
{
    NotificationCenter::defaultCenter().addObserver(
        observer, ProfileCache::kEditProfile,
        [observer, onUpdated = std::move(onUpdated),
         onRefused = std::move(onRefused)](const Notification& notification) {
            // Before the profile has come in, the keys the edit did not touch are unknown here, and
            // sending them as empty texts would erase what the service holds.
            if (!ProfileCache::isLoaded()) {
                Hud::message().showError(kNotLoadedText);
                if (onRefused)
                    onRefused();
                return;
            }
            postUserInfo(notification.userInfo.value(ProfileCache::kIsPhone).toString(), observer, onUpdated,
                         onRefused);
        });
}

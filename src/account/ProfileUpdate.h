#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

class QObject;

// The profile update "act=api&ctrl=updateUser" built from the profile cache: how a local change
// (name, area) reaches the service. The profile screen sends it in answer to "EditProfile" and
// refreshes the cache from the service once it has gone through.
class ProfileUpdate
{
public:
    static QString requestString();
    static inline const QString kUpdatedText = QStringLiteral("修改成功");
    static inline const QString kNotLoadedText = QStringLiteral("个人资料尚未加载，请稍后再试");

    // "nickname", "email", "address" as stored (a key not stored as the empty text), "token", and
    // "phone" only when isPhone is "1", with "time" and "sign" over them all.
    static QVariantMap fields(const QString& isPhone);

    // Shows the progress HUD and sends the update. Success shows "修改成功" and runs onUpdated while
    // the context lives; a refusal shows the service's message and runs onRefused. The cache is not
    // touched here.
    static void postUserInfo(const QString& isPhone, const QObject* context, std::function<void()> onUpdated,
                             std::function<void()> onRefused = {});

    // Sends the update for each "EditProfile" while the observer lives, with its "isPhone". Until the
    // cache holds the service's profile it sends nothing: it says so and runs onRefused.
    static void observeEditProfile(const QObject* observer, std::function<void()> onUpdated,
                                   std::function<void()> onRefused = {});
};

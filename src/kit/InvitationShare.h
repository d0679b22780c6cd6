#pragma once

#include <QString>
#include <functional>

class QObject;
class ViewController;

// The invitation share of the invite and shake pages: the user's invitation link to Weibo, QZone and
// the two WeChat targets in one panel. The link needs the promotion id of the cached profile, which a
// new login lacks until "我的" has refreshed: the share then has the profile loaded first, and says why
// nothing can be shared when there is still no id.
class InvitationShare
{
public:
    static inline const QString kNoPromotionIdText = QStringLiteral("暂未获取到您的推广ID，无法分享~");
    static inline const QString kLoginFirstText = QStringLiteral("请先登录~");

    // Loads the user's profile into the cache, then runs `loaded`, while the context lives. The account
    // owns the profile (the kit cannot depend on it) and sets the loader at start-up.
    using ProfileLoader = std::function<void(const QObject* context, std::function<void()> loaded)>;
    static void setProfileLoader(ProfileLoader loader);

    // fallbackText is the page's own text, shared while the service's share text is not cached.
    static void present(ViewController* over, const QString& fallbackText);

private:
    static void shareLoaded(ViewController* over, const QString& fallbackText);
    static void show(ViewController* over, const QString& fallbackText);
};

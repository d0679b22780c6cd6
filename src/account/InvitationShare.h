#pragma once

#include <QString>

class ViewController;

// The invitation share of the invite and shake pages: the user's invitation link to Weibo, QZone and
// the two WeChat targets in one panel. The link needs the promotion id of the cached profile, which a
// new login lacks until "我的" has refreshed: the share then loads the profile first, and says why
// nothing can be shared when there is still no id.
class InvitationShare
{
public:
    static inline const QString kNoPromotionIdText = QStringLiteral("暂未获取到您的推广ID，无法分享~");
    static inline const QString kLoginFirstText = QStringLiteral("请先登录~");

    // fallbackText is the page's own text, shared while the service's share text is not cached.
    static void present(ViewController* over, const QString& fallbackText);

private:
    static void show(ViewController* over, const QString& fallbackText);
};

#pragma once

#include <QString>
#include <functional>

class SuperViewController;
struct GoodsItem;

// How every goods list opens a tapped good: a JD good in its web page, a good with a coupon on the
// coupon goods detail page, any other on the buy page.
namespace GoodsOpenRule {

inline const QString kMissingGoodsText = QStringLiteral("您访问的商品不存在~");
inline const QString kLoginReminderText =
    QStringLiteral("您当前处于未登录状态，登录之后购买才可以获得返利哦~");
inline constexpr qint64 kLoginReminderDelayMs = 1000;

// Opens the good from the screen. A row that names no good shows kMissingGoodsText. A JD good pushes
// its "jd_url" in the in-app browser, sends its foot print and reminds a logged-out user a second
// later. Otherwise beforeDetails runs (the lists that adjust their bars first pass it), then a good
// with a coupon opens its detail page, animated, and any other the buy page, without animation.
void openGoodsItem(SuperViewController& screen, const GoodsItem& item,
                   const std::function<void()>& beforeDetails = {});
// Shows kLoginReminderText when no login token is stored (a blank one counts as none).
void showLoginReminderIfNeeded();

} // namespace GoodsOpenRule

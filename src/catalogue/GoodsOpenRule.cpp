/*
 * Routes a tapped goods item to the page that fits it. openGoodsItem tests in a fixed order: first
 * whether the item exists, then the JD shop id "3", then the coupon price. Only the paths after
 * the JD test run beforeDetails. Pages are pushed on the screen's navigation controller with the
 * bottom bar hidden, and nothing is pushed when the screen has no navigation controller.
 */
#include "catalogue/GoodsOpenRule.h"

#include "catalogue/ALBBDetailsViewController.h"
#include "catalogue/CouponRule.h"
#include "catalogue/GoodsFootPrint.h"
#include "catalogue/GoodsItem.h"
#include "kit/SuperViewController.h"
#include "kit/secondViewController.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginToken.h"

#include <QCoreApplication>

namespace GoodsOpenRule {

namespace {
const QString kJdShop = QStringLiteral("3");

void push(SuperViewController& screen, std::unique_ptr<ViewController> page, bool animated)
{
    page->setHidesBottomBarWhenPushed(true);
    // With no navigation controller the page is simply destroyed when the unique pointer goes out
    // of scope.
    if (NavigationController* navigation = screen.navigationController())
        navigation->pushViewController(std::move(page), animated);
}

void openJdPage(SuperViewController& screen, const GoodsItem& item)
{
    auto web = std::make_unique<secondViewController>();
    web->setUrl(item.jd_url);
    // The reminder belongs to the app, not to the page: it shows even when the user has left.
    MainQueue::after(kLoginReminderDelayMs, QCoreApplication::instance(), &showLoginReminderIfNeeded);
    // Sent whatever the login state, unlike the reminder, which is scheduled above.
    GoodsFootPrint::postFootPrintMethpd(item.id);
    push(screen, std::move(web), true);
}

void openBuyPage(SuperViewController& screen, const GoodsItem& item)
{
    auto buy = std::make_unique<ALBBDetailsViewController>();
    // The buy page gets the service id, the trade item id and the high-commission URL together.
    buy->setHighcommission_url(item.highcommission_wap_url);
    buy->setGoodsId(item.id);
    buy->setKelmId(item.itemId);
    push(screen, std::move(buy), false);
}
} // namespace

void openGoodsItem(SuperViewController& screen, const GoodsItem& item,
                   const std::function<void()>& beforeDetails)
{
    if (!item.exists) {
        Hud::progress().showInfo(kMissingGoodsText);
        return;
    }
    // Compared as exact text, so a shop id such as "03" or " 3" is not treated as JD.
    if (item.shop_id == kJdShop) {
        openJdPage(screen, item);
        return;
    }
    if (beforeDetails)
        beforeDetails();
    // Empty texts are passed as the detail call's last two arguments.
    if (hasCoupon(item.yhq_price))
        screen.goToProductDetailsWithId(item.id, QString(), QString());
    else
        openBuyPage(screen, item);
}

void showLoginReminderIfNeeded()
{
    // Checked when the timer fires, not when the page opened, so logging in within the delay stops
    // the reminder.
    if (!LoginToken::isLoggedIn())
        Hud::progress().showInfo(kLoginReminderText);
}

} // namespace GoodsOpenRule

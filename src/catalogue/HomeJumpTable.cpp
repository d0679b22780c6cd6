/*
 * Turns a tap on the home screen's quick menu into a new screen and pushes it. jumpForEntry sends
 * an entry with a non-empty UIIdentifier to jumpForCode and any other entry to jumpForPosition.
 * Both pick a builder in the anonymous namespace, which returns a Jump holding the screen, whether
 * to animate it and whether a login is needed. open then drops an empty Jump, stops a login-only
 * Jump when the token check fails, and pushes the rest onto the home screen's navigation
 * controller.
 */
#include "catalogue/HomeJumpTable.h"

#include "catalogue/CatalogueScenes.h"
#include "catalogue/HightRebatesViewController.h"
#include "catalogue/ShopRebatesViewController.h"
#include "kit/MyWebViewController.h"
#include "kit/SharedScenes.h"
#include "kit/SuperViewController.h"
#include "kit/secondViewController.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"

namespace {
// Pager kinds.
constexpr int kHighRebate = 3;
constexpr int kKindOne = 1;
constexpr int kKindNine = 9;
constexpr int kCouponPages = 10;
constexpr int kShopRebatesType = 1;

using Jump = HomeJumpTable::Jump;

// A null screen passes through untouched, so open later treats the tap as one that opens nothing.
std::unique_ptr<ViewController> pushed(std::unique_ptr<ViewController> target)
{
    if (target)
        target->setHidesBottomBarWhenPushed(true);
    return target;
}

// A scene that does not cast to HightRebatesViewController is still pushed, without type, title or
// home flag. The brace result leaves animated true and needsLogin false.
Jump pager(int type, const QString& title)
{
    std::unique_ptr<ViewController> scene =
        Storyboard::instantiate(CatalogueScenes::kMainStoryboard, CatalogueScenes::kHightRebatesScene);
    if (auto* pager = qobject_cast<HightRebatesViewController*>(scene.get())) {
        pager->setType(type);
        pager->setTitle(title);
        pager->setFromHome(1);
    }
    return {pushed(std::move(scene))};
}

Jump brandSales()
{
    return {pushed(Storyboard::instantiate(CatalogueScenes::kBrandStoryboard, CatalogueScenes::kBrandScene))};
}

Jump shopRebates(const QString& title)
{
    std::unique_ptr<ViewController> scene =
        Storyboard::instantiate(CatalogueScenes::kShopRebatesStoryboard, CatalogueScenes::kShopRebatesScene);
    if (auto* page = qobject_cast<ShopRebatesViewController*>(scene.get())) {
        page->setTitle(title);
        page->setType(kShopRebatesType);
    }
    return {pushed(std::move(scene))};
}

// The two trues make this push animated and make it the only Jump built here that asks for a
// login.
Jump shake(const QString& title)
{
    std::unique_ptr<ViewController> screen =
        Storyboard::instantiate(SharedScenes::kCodeStoryboard, SharedScenes::kShakeScene);
    if (screen)
        screen->setTitle(title);
    return {pushed(std::move(screen)), true, true};
}

// Pushed as it is, the tab bar staying.
Jump flashSale()
{
    return {Storyboard::instantiate(SharedScenes::kCodeStoryboard, SharedScenes::kSecKillScene)};
}

// animated is false only for the fallback of jumpForPosition.
Jump tradePage(const QString& url, const QString& title, bool animated = true)
{
    auto page = std::make_unique<MyWebViewController>();
    page->setOpenUrl(url);
    page->setTitle(title);
    return {pushed(std::move(page)), animated};
}

Jump webPage(const QString& url, const QString& title)
{
    auto page = std::make_unique<secondViewController>();
    page->setUrl(url);
    page->setTitle(title);
    return {pushed(std::move(page))};
}

// There are three ways. A URL without the one-yuan query opens the trade web page. One with it
// opens the coupon pager under a fixed title when the server asks for the reduced interface, and
// otherwise the plain web page under the entry's name.
Jump oneYuan(const QString& name, const QString& url)
{
    if (!url.contains(HomeJumpTable::oneYuanPage()))
        return tradePage(url, name);
    if (ServerSettings::showsReducedInterface())
        return pager(kCouponPages, QStringLiteral("每日优惠"));
    return webPage(url, name);
}
} // namespace

void HomeJumpTable::OnTapMenuView(SuperViewController* home, const QList<MenuModel>& menuModelArray,
                                  int index)
{
    Log::write(QStringLiteral("URL is %1").arg(index));
    open(home, jumpForEntry(menuModelArray, index));
}

void HomeJumpTable::SmartJumpVCMethod(SuperViewController* home, const QString& name, const QString& url,
                                      const QString& UIIdentifier)
{
    open(home, jumpForCode(name, url, UIIdentifier));
}

std::unique_ptr<ViewController> HomeJumpTable::findGoodsPager(int index)
{
    // Only the screen is kept from the Jump, so the caller pushes it directly, without open's
    // login check.
    std::unique_ptr<ViewController> scene = pager(kHighRebate, QStringLiteral("超高返利")).target;
    if (auto* highRebates = qobject_cast<HightRebatesViewController*>(scene.get()))
        highRebates->setToIndex(index);
    return scene;
}

Jump HomeJumpTable::jumpForEntry(const QList<MenuModel>& menuModelArray, int index)
{
    // value hands back an empty MenuModel past either end, so with an empty list index 0 still
    // reaches jumpForPosition and opens the coupon pager with an empty title.
    const MenuModel entry = menuModelArray.value(index);
    if (kr_isNotEmpty(entry.UIIdentifier))
        return jumpForCode(entry.name, entry.url, entry.UIIdentifier);
    return jumpForPosition(index, entry.name, entry.url);
}

Jump HomeJumpTable::jumpForCode(const QString& name, const QString& url, const QString& UIIdentifier)
{
    // toInt gives 0 for text that is not a number, so "abc" would become code 0 without the check
    // below; number(0) is "0", not "abc", so that text opens nothing.
    const int code = UIIdentifier.toInt();
    // Only the whole texts "0" to "7" and "16" are codes: " 1" or "01" open nothing.
    if (QString::number(code) != UIIdentifier)
        return {};
    // Codes 1 to 5 open the same screens as positions 0 to 4.
    switch (code) {
    case 0:
        return oneYuan(name, url);
    case 1:
        return pager(kCouponPages, name);
    case 2:
        return brandSales();
    case 3:
        return pager(kKindOne, name);
    case 4:
        return shopRebates(name);
    case 5:
        return shake(name);
    case 6:
        return pager(kHighRebate, name);
    case 7:
        return pager(kKindNine, name);
    case 16:
        return flashSale();
    default:
        return {};
    }
}

Jump HomeJumpTable::jumpForPosition(int position, const QString& name, const QString& url)
{
    // Positions past 4, and negative ones, open the entry's URL as an unanimated trade page.
    switch (position) {
    case 0:
        return pager(kCouponPages, name);
    case 1:
        return brandSales();
    case 2:
        return pager(kKindOne, name);
    case 3:
        return shopRebates(name);
    case 4:
        return shake(name);
    default:
        return tradePage(url, name, false);
    }
}

void HomeJumpTable::open(SuperViewController* home, Jump jump)
{
    // The checks run in this order: no screen, then the login, then the navigation controller.
    // With no controller, the Jump and its screen are destroyed on return.
    if (!jump.target)
        return;
    // A refused jump shows the login hint, and its screen is dropped with the Jump.
    if (jump.needsLogin && isMissingOrEmpty(LoginToken::read())) {
        Hud::progress().showInfo(QStringLiteral("请先登录~"));
        return;
    }
    if (NavigationController* navigation = home->navigationController())
        navigation->pushViewController(std::move(jump.target), jump.animated);
}

/*
 * Shows the mall rebates as a page menu with one tab per category. viewDidLoad adds a back button
 * only when the page was pushed, then asks for the categories. On success the names and ids are
 * copied out in the same order, and one ShopRebatesCVController is built per category, each given
 * its id, title and a page height.
 */
#include "catalogue/ShopRebatesViewController.h"

#include "catalogue/ShopRebatesCVController.h"
#include "kit/ImageBarButton.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

namespace {
constexpr int kBackButtonSide = 21;
constexpr int kMenuHeight = 35;
constexpr int kTitleFontSize = 15;
const QColor kAccent(244, 62, 121);
// The bars above a pushed page, and the tab bar too inside the tab.
constexpr int kPushedBars = 64;
// 64 + 49 + 20 = 133 points are taken off the screen height when the page sits inside the tab.
constexpr int kTabBars = 64 + 49 + 20;
} // namespace

void ShopRebatesViewController::viewDidLoad()
{
    PageMenu::viewDidLoad();
    setTitle(QStringLiteral("商城返利"));
    // Cleared before the request goes out so a reload never appends to old categories.
    categoryDataArray_.clear();
    categoryNameArray_.clear();
    setupNav();
    loadCategoryNameMethod();
    setMenuHeight(kMenuHeight);
    QFont font;
    font.setPixelSize(kTitleFontSize);
    setTitleFont(font);
    setSelectionIndicatorColor(kAccent);
    setFullScreen(false);
}

void ShopRebatesViewController::setupNav()
{
    // Inside the tab (type_ 0) there is nothing to go back to, so no back button is made.
    if (type_ == 0)
        return;
    Button* back = makeImageBarButton(navigationItem(), QStringLiteral("return"), kBackButtonSide,
                                      QStringLiteral("returnButton"));
    connect(back, &Button::clicked, this, &ShopRebatesViewController::LeftBtnMethod);
    navigationItem()->setLeftBarButtonItem(back);
}

void ShopRebatesViewController::LeftBtnMethod()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void ShopRebatesViewController::loadCategoryNameMethod()
{
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::GetParamDic(), kCategoryRequest, [this](const JsonValue& reply) { categoriesArrived(reply); },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, this);
}

void ShopRebatesViewController::categoriesArrived(const JsonValue& reply)
{
    // Any reply whose "success" is not the number one shows the fixed "not yet offered" text
    // instead of the reply's own message.
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        Hud::progress().showInfo(kRefusedText);
        return;
    }
    categoryDataArray_ = ModelMapper::listFrom<ShopRebatesModel>(reply[QStringLiteral("data")].raw());
    categoryNameArray_.clear();
    QStringList ids;
    for (const ShopRebatesModel& category : categoryDataArray_) {
        categoryNameArray_.append(category.scdg_fenlei);
        ids.append(category.scdg_fenlei_id);
    }
    // An empty category list ends with an error tip and builds no pages.
    if (categoryNameArray_.isEmpty()) {
        Hud::progress().showError(QStringLiteral("没有更多数据了"));
        return;
    }
    // Names and ids were appended together, so index i of each list belongs to the same category.
    setupChildVc(categoryNameArray_, ids);
    Hud::progress().dismiss();
}

void ShopRebatesViewController::setupChildVc(const QStringList& names, const QStringList& ids)
{
    // ids.value(i) yields an empty id, not a crash, if the id list is ever shorter than the names.
    for (int i = 0; i < names.size(); ++i) {
        auto page = std::make_unique<ShopRebatesCVController>();
        page->setCategoryId(ids.value(i));
        page->setVCheight(pageHeight());
        page->setTitle(names.at(i));
        addChildViewController(std::move(page));
    }
    // The menu is redrawn once, after every page has been added.
    refreshDisplay();
}

qreal ShopRebatesViewController::pageHeight() const
{
    // On a 667-point-high screen a pushed page is 667 - 64 = 603 high, and one inside the tab is
    // 667 - 133 = 534.
    return Window::screenSize().height() - (type_ != 0 ? kPushedBars : kTabBars);
}

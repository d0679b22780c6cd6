/*
 * Runs the category pager. viewDidLoad styles the menu, keeps or sets the title and asks the
 * service for the categories of the pager's kind. categoriesArrived turns the reply into parallel
 * id and name lists, and setupChildVc makes one page per pair: a coupon page for kind 10, a goods
 * grid for any other kind. It then selects toIndex. setupNav adds the filter button on every pager
 * except coupon ones, and a back button on every pager except the tab root. Back dismisses a pager
 * shown for a push message and pops any other.
 */
#include "catalogue/HightRebatesViewController.h"

#include "catalogue/KLMCouponPurchaseController.h"
#include "catalogue/ProductCVViewController.h"
#include "catalogue/SiftViewController.h"
#include "catalogue/XYTitleModel.h"
#include "kit/ImageBarButton.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

namespace {
constexpr int kBackButtonSide = 21;
constexpr int kSiftButtonSide = 22;
constexpr int kMenuHeight = 35;
constexpr int kTitleFontSize = 14;
constexpr int kHighRebateKind = 3;
} // namespace

int HightRebatesViewController::categoryType(int type)
{
    // Example: 0 asks as 3, while 9 and 10 ask as themselves.
    return type == 0 ? kHighRebateKind : type;
}

int HightRebatesViewController::goodsType(int kind)
{
    // Maps the list kind to the grid's type: 1 gives 2, 9 gives 7 and 3 gives 1; every other kind
    // gives 0.
    switch (kind) {
    case 1:
        return 2;
    case 9:
        return 7;
    case kHighRebateKind:
        return 1;
    default:
        return 0;
    }
}

HightRebatesViewController::HightRebatesViewController() = default;

void HightRebatesViewController::viewDidLoad()
{
    PageMenu::viewDidLoad();
    setMenuHeight(kMenuHeight);
    QFont font;
    font.setPixelSize(kTitleFontSize);
    setTitleFont(font);
    setSelectionIndicatorColor(Qt::red);
    setFullScreen(false);
    // A title already set before loading, as when a pager is pushed, is kept.
    if (title().isEmpty())
        setTitle(kDefaultTitle);
    loadCategoryNameMethod();
    setupNav();
}

void HightRebatesViewController::loadCategoryNameMethod()
{
    // Cleared at once, so a previous load's lists are not readable while the request runs; the
    // reply clears them again before filling them.
    categoryIdArray_.clear();
    categoryNameArray_.clear();
    // Example: the tab root (type 0) sends "type" 3.
    const QVariantMap fields = Times::signedFields({{QStringLiteral("type"), categoryType(type_)}});
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields, kCategoryRequest, [this](const JsonValue& reply) { categoriesArrived(reply); },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, this);
}

void HightRebatesViewController::categoriesArrived(const JsonValue& reply)
{
    // A refusal builds nothing, but leaves no HUD spinning over an empty pager.
    if (!isNumberOne(reply[QStringLiteral("success")])) {
        XYNetworkAPI::cancelAllRequest();
        return;
    }
    categoryIdArray_.clear();
    categoryNameArray_.clear();
    // The reply's "data" array is mapped into category models, one per element.
    const QList<XYTitleModel> categories =
        ModelMapper::listFrom<XYTitleModel>(reply[QStringLiteral("data")].raw());
    // When the list is empty this info text shows first, and the error below then replaces it,
    // because no names were added.
    if (categories.isEmpty())
        Hud::progress().showInfo(kNoCategoriesText);
    for (const XYTitleModel& category : categories) {
        categoryIdArray_.append(category.id);
        categoryNameArray_.append(category.category_name);
    }
    // Tests the names rather than the models, though the loop fills both lists from each model.
    if (categoryNameArray_.isEmpty()) {
        Hud::progress().showError(QStringLiteral("没有更多数据了"));
        return;
    }
    // Before the pages: the first one asks for its goods as it is built, and its spinner stays until
    // they come.
    Hud::progress().dismiss();
    // The pages are built with categoryType's kind, so the tab root builds goods grids as kind 3,
    // which gives goods type 1.
    setupChildVc(categoryNameArray_, categoryIdArray_, categoryType(type_));
}

void HightRebatesViewController::setupChildVc(const QStringList& names, const QStringList& ids, int kind)
{
    for (int i = 0; i < names.size(); ++i) {
        std::unique_ptr<ViewController> page;
        if (kind == kCouponKind) {
            auto coupons = std::make_unique<KLMCouponPurchaseController>();
            // ids.value yields an empty id when there are fewer ids than names, instead of going
            // out of range.
            coupons->setCategoryId(ids.value(i));
            page = std::move(coupons);
        } else {
            auto grid = std::make_unique<ProductCVViewController>();
            grid->setCategoryId(ids.value(i));
            grid->setType(goodsType(kind));
            // Any fromHome other than 1 is passed on as 0.
            grid->setFromHome(fromHome_ == 1 ? 1 : 0);
            page = std::move(grid);
        }
        page->setTitle(names.at(i));
        addChildViewController(std::move(page));
    }
    // Selected only after every page exists, so an index past the first page can take effect.
    refreshDisplay(toIndex_);
}

void HightRebatesViewController::setupNav()
{
    if (type_ != kCouponKind) {
        Button* sift = makeImageBarButton(navigationItem(), QStringLiteral("nav_sx"), kSiftButtonSide,
                                          QStringLiteral("siftButton"));
        connect(sift, &Button::clicked, this, &HightRebatesViewController::RightBtnMethod);
        navigationItem()->setRightBarButtonItem(sift);
    }
    // The tab root has nothing to go back to.
    if (type_ == 0)
        return;
    Button* back = makeImageBarButton(navigationItem(), QStringLiteral("return"), kBackButtonSide,
                                      QStringLiteral("returnButton"));
    connect(back, &Button::clicked, this, &HightRebatesViewController::LeftBtnMethod);
    navigationItem()->setLeftBarButtonItem(back);
}

void HightRebatesViewController::LeftBtnMethod()
{
    // A pager shown for a push message was presented, so it closes by dismissal rather than by a
    // pop.
    if (fromNoti_ == 1) {
        dismissViewController(true);
        return;
    }
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void HightRebatesViewController::RightBtnMethod()
{
    NavigationController* navigation = navigationController();
    // Without a navigation controller the filter cannot be pushed, and the tap does nothing.
    if (!navigation)
        return;
    auto sift = std::make_unique<SiftViewController>();
    sift->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(std::move(sift), true);
}

// Its bar is white, whatever style the screen before it left to the status bar.
void HightRebatesViewController::viewWillAppear(bool animated)
{
    PageMenu::viewWillAppear(animated);
    // Skipped when there is no key window, leaving the status bar as it was.
    if (Window* window = Window::keyWindow())
        window->setStatusBarStyle(StatusBarStyle::Default);
}

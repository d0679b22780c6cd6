/*
 * Holds the Taobao order pager and then the mall pager as pages of a segmented controller, and
 * puts a find-order button in the bar. It also loads a hidden web page with its view. A claim made
 * on the pushed find-order screen only sets a flag. The next viewWillAppear clears that flag and
 * has every page count and list its orders again.
 */
#include "earnings/OrderBaseViewController.h"

#include "earnings/FindOrderViewController.h"
#include "earnings/HiddenWebPage.h"
#include "earnings/OrderPagerViewController.h"
#include "earnings/ShopOrderViewController.h"
#include "earnings/TBOrderViewController.h"
#include "platform/ui/BarButton.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "service/ServiceConfig.h"

OrderBaseViewController::OrderBaseViewController()
{
    setTitle(QStringLiteral("我的订单"));
    setSegmentTintColor(QColor(244, 62, 121));
    auto taobao = std::make_unique<TBOrderViewController>();
    // The title is read first because argument order within one call is unspecified, so taobao
    // could already be moved from when its title is read.
    const QString taobaoTitle = taobao->title();
    addPage(std::move(taobao), taobaoTitle);
    auto mall = std::make_unique<ShopOrderViewController>();
    const QString mallTitle = mall->title();
    addPage(std::move(mall), mallTitle);
}

void OrderBaseViewController::viewDidLoad()
{
    SegmentedPageController<SuperViewController>::viewDidLoad();
    loadDateMethod();
}

void OrderBaseViewController::viewWillAppear(bool animated)
{
    SegmentedPageController<SuperViewController>::viewWillAppear(animated);
    // There is nothing to reload unless a claim went through since the screen last showed.
    if (!orderClaimed_)
        return;
    orderClaimed_ = false;
    // Every child is taken to be an order pager, as both pages the constructor adds are; a page of
    // any other type would break this cast.
    for (ViewController* page : childViewControllers())
        static_cast<OrderPagerViewController*>(page)->reloadOrders();
}

void OrderBaseViewController::loadDateMethod()
{
    // Kept in a QPointer, so webView() returns nullptr once the page is destroyed.
    webView_ = HiddenWebPage::load(view(), kServiceBaseURL() + kAffiliatePage);
}

void OrderBaseViewController::initNavView()
{
    SuperViewController::initNavView();
    auto* find = new BarButton(FindOrderViewController::kTitleButtonText);
    find->setObjectName(kFindOrderButtonName);
    connect(find, &BarButton::clicked, this, &OrderBaseViewController::openFindOrder);
    navigationItem()->setRightBarButtonItem(find);
}

void OrderBaseViewController::openFindOrder()
{
    NavigationController* navigation = navigationController();
    // Outside a navigation stack there is nowhere to push, so the tap does nothing.
    if (!navigation)
        return;
    auto find = std::make_unique<FindOrderViewController>();
    find->setHidesBottomBarWhenPushed(true);
    // The connection has this screen as its context, so it is dropped if the screen goes first. It
    // only marks the claim; the reload waits for viewWillAppear.
    connect(find.get(), &FindOrderViewController::claimed, this, [this] { orderClaimed_ = true; });
    navigation->pushViewController(std::move(find), true);
}

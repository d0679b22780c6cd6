/*
 * Chains two count requests, unsettled then settled, each through countOrders, before setupChildVc
 * builds or retitles the three tabs. viewDidLoad and reloadOrders both start the chain with the
 * overlay shown. The settled count is asked only after the unsettled one arrives. setupChildVc
 * runs at most once per chain, either after both counts or as soon as the service refuses one.
 */
#include "earnings/OrderPagerViewController.h"

#include "earnings/HiddenWebPage.h"
#include "earnings/OrderListViewController.h"
#include "earnings/OrderRequest.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/XYNetworkAPI.h"

namespace {
const QColor kAccent(244, 62, 121);
} // namespace

OrderPagerViewController::OrderPagerViewController(const QString& title, int type, QString hiddenPage)
    : type_(type), hiddenPage_(std::move(hiddenPage))
{
    setTitle(title);
}

void OrderPagerViewController::viewDidLoad()
{
    PageMenu::viewDidLoad();
    // An empty address means no hidden page, and webView_ stays null.
    if (!hiddenPage_.isEmpty())
        webView_ = HiddenWebPage::load(view(), hiddenPage_);
    setTitleFont(Font::systemFontOfSize(kTitleFontSize));
    setMenuHeight(kTitleBarHeight);
    setSelectionIndicatorColor(Qt::red);
    setFullScreen(false);
    Hud::progress().show();
    getStatus1NumMethod();
}

void OrderPagerViewController::getStatus1NumMethod()
{
    // The number is stored only on success, so a refused count on a reload leaves the earlier
    // number in the tab.
    countOrders(kUnsettled, [this](qint64 count) {
        status1Num_ = count;
        getStatus2NumMethod();
    });
}

void OrderPagerViewController::getStatus2NumMethod()
{
    countOrders(kSettled, [this](qint64 count) {
        status2Num_ = count;
        setupChildVc();
    });
}

void OrderPagerViewController::countOrders(int statu, CountBlock counted)
{
    // When the request itself fails, nothing continues the chain: setupChildVc and counted are not
    // called, and every request of the shared manager is cancelled.
    XYNetworkAPI::sharedManager().postResultWithParameter(
        OrderRequest::countFields(type_, statu), OrderRequest::kRequest,
        [this, counted](const JsonValue& reply) {
            if (isNumberOne(reply[QStringLiteral("success")])) {
                // The count is the length of the list under "data", so a reply of 15 rows titles
                // the tab "(15)".
                counted(reply[QStringLiteral("data")].list().size());
                return;
            }
            // The lists still work without their numbers: the tabs come, the overlay goes.
            XYNetworkAPI::queryFinishTip(reply);
            setupChildVc();
        },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, this);
}

QString OrderPagerViewController::tabTitle(const QString& title, std::optional<qint64> count)
{
    // "未结算" with 3 gives "未结算(3)"; with no count the title stays bare.
    return count ? QStringLiteral("%1(%2)").arg(title).arg(*count) : title;
}

void OrderPagerViewController::reloadOrders()
{
    // A pager whose view has not loaded starts the chain in viewDidLoad, so there is nothing to do
    // yet.
    if (!isViewLoaded())
        return;
    Hud::progress().show();
    getStatus1NumMethod();
}

void OrderPagerViewController::setupChildVc()
{
    const std::pair<QString, QString> tabs[] = {
        {QStringLiteral("全部"), QStringLiteral("0")},
        {tabTitle(QStringLiteral("未结算"), status1Num_), QStringLiteral("1")},
        {tabTitle(QStringLiteral("已结算"), status2Num_), QStringLiteral("2")},
    };
    // Taken before the loop, so tabs added on this run are not in it and are not reloaded below.
    const QList<ViewController*> made = childViewControllers();
    for (qsizetype i = 0; i < std::ssize(tabs); ++i) {
        const auto& [title, statu] = tabs[i];
        // On a later run the three existing children only get new titles, in the same order as
        // tabs.
        if (i < made.size()) {
            made.at(i)->setTitle(title);
            continue;
        }
        auto list = std::make_unique<OrderListViewController>();
        list->setTitle(title);
        list->setType(type_);
        list->setStatu(statu);
        addChildViewController(std::move(list));
    }
    XYNetworkAPI::cancelAllRequest();
    // Redraws the menu with the selected tab kept.
    refreshDisplay(selectedIndex());
    // A list not shown yet asks for its orders when it first shows.
    for (ViewController* tab : made) {
        // A list whose view has not loaded asks for its first page in its own viewDidLoad.
        if (tab->isViewLoaded())
            static_cast<OrderListViewController*>(tab)->loadDateMethod();
    }
}

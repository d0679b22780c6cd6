/*
 * Builds the app's root tab controller. On load it hands the stored token to the web session, lays
 * a custom XYTabBar over the system bar, and adds four or five child screens. Each child is
 * wrapped in its own navigation controller and gets a matching button on the custom bar. The bar
 * must exist before children are added, and buttons must be added in child order, because the
 * index the bar reports goes straight to setSelectedIndex. The RefreshToken notification clears
 * the children and builds the bar and the tabs again. The system bar's own buttons are hidden and
 * deleted so that only the custom bar takes taps.
 */
#include "app/XYTabBarViewController.h"

#include "account/AccountScenes.h"
#include "account/NoLoginViewController.h"
#include "app/XYTabBar.h"
#include "catalogue/CatalogueScenes.h"
#include "catalogue/CategoryViewController.h"
#include "catalogue/HomeViewController.h"
#include "kit/SessionPage.h"
#include "kit/XYNavigationController.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarItem.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"

#include <QAbstractButton>

XYTabBarViewController::XYTabBarViewController() = default;

XYTabBarViewController::~XYTabBarViewController()
{
    // This removes the observer added in viewDidLoad, whose callback captures this, so the
    // callback cannot run on a destroyed shell.
    NotificationCenter::defaultCenter().removeObserver(this, refreshTokenNotification());
    // The bar is a widget of the view, which goes after the shell does.
    if (costomTabBar_)
        costomTabBar_->setDelegate(nullptr);
}

std::unique_ptr<XYTabBarViewController> XYTabBarViewController::mainViewController()
{
    return std::make_unique<XYTabBarViewController>();
}

XYTabBar* XYTabBarViewController::costomTabBar() const
{
    return costomTabBar_;
}

void XYTabBarViewController::viewDidLoad()
{
    TabBarController::viewDidLoad();
    // This is called once per load; a rebuild through tongzhi does not call it again.
    loadDateMethod();
    // The bar must come first, because setupChildViewController adds a button to costomTabBar_ for
    // every child it keeps.
    setUpTabBar();
    setUpAllChildViewController();
    NotificationCenter::defaultCenter().addObserver(this, refreshTokenNotification(),
                                                    [this](const Notification&) { tongzhi(); });
}

void XYTabBarViewController::loadDateMethod()
{
    SessionPage::open(LoginToken::read());
}

void XYTabBarViewController::setUpTabBar()
{
    // On a rebuild the old bar stops reporting to this shell and disappears at once. It is deleted
    // only once control is back in the event loop.
    if (costomTabBar_) {
        costomTabBar_->setDelegate(nullptr);
        costomTabBar_->hide();
        costomTabBar_->deleteLater();
    }
    TabBar* systemBar = tabBar();
    // The bar is a child of the system bar and given that bar's whole rect. raise puts it above
    // the system buttons that are still there.
    costomTabBar_ = new XYTabBar(systemBar);
    costomTabBar_->setDelegate(this);
    costomTabBar_->setGeometry(systemBar->rect());
    costomTabBar_->raise();
    costomTabBar_->show();
}

void XYTabBarViewController::setUpAllChildViewController()
{
    // The token is kept here, and addMineTab decides on this copy, so the "我的" tab matches the
    // token the tabs were built with.
    builtWithToken_ = LoginToken::read();
    // With four tabs the rebates tab is left out. Category is then index 2 and the last tab index
    // 3, instead of 3 and 4.
    if (ServerSettings::showsReducedInterface())
        initFourTabbarMethod();
    else
        initFiveTabbarMethod();
}

void XYTabBarViewController::initFourTabbarMethod()
{
    addHomeTab();
    addHightRebatesTab();
    addCategoryTab();
    addMineTab();
}

void XYTabBarViewController::initFiveTabbarMethod()
{
    addHomeTab();
    addHightRebatesTab();
    addRebatesTab();
    addCategoryTab();
    addMineTab();
}

void XYTabBarViewController::addHomeTab()
{
    setupChildViewController(std::make_unique<HomeViewController>(), QStringLiteral("首页"),
                             QStringLiteral("nav_home"), QStringLiteral("nav_home1"));
}

void XYTabBarViewController::addHightRebatesTab()
{
    setupChildViewController(
        Storyboard::instantiate(CatalogueScenes::kMainStoryboard, CatalogueScenes::kHightRebatesScene),
        QStringLiteral("超高返"), QStringLiteral("nav_high"), QStringLiteral("nav_high1"));
}

void XYTabBarViewController::addRebatesTab()
{
    setupChildViewController(
        Storyboard::instantiate(CatalogueScenes::kShopRebatesStoryboard, CatalogueScenes::kRebatesScene),
        QStringLiteral("购物返利"), QStringLiteral("nav_shopping"), QStringLiteral("nav_shopping1"));
}

void XYTabBarViewController::addCategoryTab()
{
    setupChildViewController(std::make_unique<CategoryViewController>(), QStringLiteral("逛逛"),
                             QStringLiteral("nav_stroll"), QStringLiteral("nav_stroll1"));
}

// Only a missing or exactly empty token means logged out here: a token of blanks opens "MineVC".
void XYTabBarViewController::addMineTab()
{
    std::unique_ptr<ViewController> mine =
        isMissingOrEmpty(builtWithToken_)
            ? std::make_unique<NoLoginViewController>()
            : Storyboard::instantiate(AccountScenes::kMineStoryboard, AccountScenes::kMineScene);
    setupChildViewController(std::move(mine), QStringLiteral("我的"), QStringLiteral("nav_me"),
                             QStringLiteral("nav_me1"));
}

void XYTabBarViewController::setupChildViewController(std::unique_ptr<ViewController> childVc,
                                                      const QString& title, const QString& imageName,
                                                      const QString& seleceImageName)
{
    // A null screen adds neither a child nor a button, so the button indices still line up with
    // the child indices.
    if (!childVc)
        return;
    // The item is taken before the screen moves into its navigation controller. The button then
    // shows the item of the inner screen, not the wrapper's.
    TabBarItem* item = childVc->tabBarItem();
    item->setTitle(title);
    item->setImageName(imageName);
    item->setSelectedImageName(seleceImageName);
    addChildViewController(std::make_unique<XYNavigationController>(std::move(childVc)));
    // The button is added right after its child, so button n stands for child n.
    costomTabBar_->addTabBarButtonWithItem(item);
}

void XYTabBarViewController::tabBarDidselectedButtonFromTo(XYTabBar* tabBar, int from, int to)
{
    Q_UNUSED(tabBar)
    Log::write(QStringLiteral("tabBar didselectedButtonFrom %1 to %2").arg(from).arg(to));
    // Only the new index is used; from goes only into the log line.
    setSelectedIndex(to);
}

void XYTabBarViewController::viewWillAppear(bool animated)
{
    TabBarController::viewWillAppear(animated);
    // This runs on every appearance, because the system bar may have made its buttons again since
    // the last time.
    removeSystemTabBarButtons();
}

void XYTabBarViewController::viewDidLayoutSubviews()
{
    TabBarController::viewDidLayoutSubviews();
    // This keeps the custom bar covering the system bar whenever the layout changes its size.
    if (costomTabBar_)
        costomTabBar_->setGeometry(tabBar()->rect());
}

// Only the custom bar stays visible and tappable.
void XYTabBarViewController::removeSystemTabBarButtons()
{
    // Only direct children are searched. The custom bar is a plain QWidget and its buttons are its
    // own children, so they survive.
    const QList<QAbstractButton*> controls =
        tabBar()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractButton* control : controls) {
        control->hide();
        control->deleteLater();
    }
}

// The tabs are replaced, not added to: the new bar's buttons must reach the new tabs. Adding tabs
// brings back the system's own buttons, so they go again afterwards.
void XYTabBarViewController::tongzhi()
{
    // The old children go first, so the new tabs start at index 0 and match the new bar's buttons.
    setViewControllers({});
    setUpTabBar();
    setUpAllChildViewController();
    removeSystemTabBarButtons();
}

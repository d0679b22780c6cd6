/*
 * Builds the "分销订单" page menu. It has a 35-point title bar with a red selection line and one
 * FXOrderListViewController page for each order kind. Its viewDidLoad runs the PageMenu base
 * first, then adds the back button, then adds the pages.
 */
#include "earnings/FXOrderNavViewController.h"

#include "earnings/FXOrderListViewController.h"
#include "earnings/FxBarLook.h"
#include "platform/ui/Font.h"

namespace {
constexpr int kTitleBarHeight = 35;
constexpr int kTitleSize = 16;
} // namespace

FXOrderNavViewController::FXOrderNavViewController()
{
    setTitle(QStringLiteral("分销订单"));
    setMenuHeight(kTitleBarHeight);
    setTitleFont(Font::systemFontOfSize(kTitleSize));
    setSelectionIndicatorColor(Qt::red);
    setFullScreen(false);
}

void FXOrderNavViewController::viewDidLoad()
{
    PageMenu::viewDidLoad();
    // The base has set up the bar before this, so the back button lands in the navigation item it
    // made.
    FxBarLook::addBackButton(*this, QStringLiteral("return"));
    setupChildVc();
}

void FXOrderNavViewController::setupChildVc()
{
    // The position of each title is the kind code its page sends: 0 all, 1 unpaid, 2 paid, 3
    // completed.
    const QStringList titles{QStringLiteral("全部"), QStringLiteral("待付款"), QStringLiteral("已付款"),
                             QStringLiteral("已完成")};
    for (int type = 0; type < titles.size(); ++type) {
        auto page = std::make_unique<FXOrderListViewController>(QString::number(type));
        page->setTitle(titles.at(type));
        addChildViewController(std::move(page));
    }
    // Called once, after all four pages are added, so the menu lays out the full set of titles.
    refreshDisplay();
}

/*
 * Shows the team as one paged table of team cells. The table asks the team request for its rows
 * and reads them from "data" then "list". It is made and reloaded when the view loads. The bar
 * look set up on load is restored as the screen goes.
 */
#include "earnings/MyTeamViewController.h"

#include "earnings/FxBarLook.h"
#include "earnings/FxListTable.h"
#include "earnings/FxRequest.h"
#include "earnings/MyTeamCell.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Window.h"

namespace {
constexpr int kSectionGap = 10;
} // namespace

MyTeamViewController::MyTeamViewController()
{
    setTitle(QStringLiteral("团队成员"));
}

void MyTeamViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    FxBarLook::addBackButton(*this, QStringLiteral("return"));
    const QSize screen = Window::screenSize();
    FxListTable::Options options;
    options.request = FxRequest::kTeam;
    options.rowsPath = {QStringLiteral("data"), QStringLiteral("list")};
    options.emptyText = QStringLiteral("暂未邀请好友");
    options.rowHeight = MyTeamCell::kHeight;
    options.sectionGap = kSectionGap;
    // The table takes the screen's full width and its height less the navigation bar.
    list_ = new FxListTable(view(), QRect(0, 0, screen.width(), screen.height() - NavigationBar::kHeight),
                            options, FxListTable::cellsOf<MyTeamCell, MyTeamModel>());
    list_->reload();
}

void MyTeamViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    FxBarLook::restore(*this);
}

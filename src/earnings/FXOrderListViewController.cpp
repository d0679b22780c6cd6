/*
 * Shows the distribution orders of one order type as a paged list, built and loaded in
 * viewDidLoad. The type given at construction goes into the request options as field t.
 */
#include "earnings/FXOrderListViewController.h"

#include "earnings/FXOrderCell.h"
#include "earnings/FxListTable.h"
#include "earnings/FxRequest.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Window.h"

namespace {
constexpr int kTitleBarHeight = 35;
constexpr int kSectionGap = 10;
} // namespace

FXOrderListViewController::FXOrderListViewController(QString type) : type_(std::move(type)) {}

void FXOrderListViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    const QSize screen = Window::screenSize();
    FxListTable::Options options;
    options.request = FxRequest::kOrders;
    // Each orders request carries t, set to the type this screen was made with.
    options.fields = {{QStringLiteral("t"), type_}};
    options.emptyText = QStringLiteral("暂时还没有订单哦~");
    options.rowHeight = FXOrderCell::kHeight;
    options.sectionGap = kSectionGap;
    // The height leaves out the navigation bar and the 35-point title bar above the list.
    const QRect frame(0, 0, screen.width(), screen.height() - NavigationBar::kHeight - kTitleBarHeight);
    list_ = new FxListTable(view(), frame, options, FxListTable::cellsOf<FXOrderCell, FXOrderModer>());
    list_->reload();
}

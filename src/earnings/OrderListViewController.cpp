/*
 * Shows one source's orders in one state as a paged table. The paged list drives the paging: it
 * asks sendPage for each page and hands the rows to showRows. showRows maps each row to an order
 * model and reloads the table. The table must exist before the paged list, which takes it. Row
 * count, cell filling and taps all index dataArray_, so its order is the table's order.
 */
#include "earnings/OrderListViewController.h"

#include "earnings/OrderListCell.h"
#include "earnings/OrderOpenRule.h"
#include "earnings/OrderRequest.h"
#include "kit/PagedList.h"
#include "kit/UITableViewRemoveEmptyCell.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"

namespace {
constexpr int kBarsHeight = 64;
const QString kCellIdentifier = QStringLiteral("Cell");
const QColor kTableBackground(239, 239, 244);
} // namespace

void OrderListViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initTableView();
    // Given the table, a sender and a sink for rows; the page numbers and the choice between
    // appending and replacing come from the paged list.
    pages_ = new PagedList(
        xy_TableView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, std::move(onReply), std::move(onFailure));
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    pages_->setEmptyText(kEmptyText);
    // The first page is asked before the pull-down header exists; the header is attached and
    // handed to the paged list afterwards.
    loadDateMethod();
    header_ = RefreshHeader::attach(xy_TableView_, [this] { loadDateMethod(); });
    pages_->setRefreshHeader(header_);
}

void OrderListViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    // Leaves room for the bars and the pager's title bar: on a 667-high screen, 667 − 64 − 35 =
    // 568.
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight - kPagerTitleBarHeight);
    xy_TableView_->setRowHeight(OrderListCell::kHeight);
    xy_TableView_->setSectionHeaderHeight(kSectionHeaderHeight);
    // A colour, not a style sheet: a sheet would reach the scroll indicators' overlay and paint the
    // cards over while the list moves.
    xy_TableView_->setBackgroundColor(kTableBackground);
    xy_TableView_->setShowsVerticalScrollIndicator(false);
    xy_TableView_->setShowsHorizontalScrollIndicator(false);
    // The last card gets 64 of room below it only when the screen sits in a navigation stack.
    if (navigationController())
        xy_TableView_->setContentInset(QMargins(0, 0, 0, kBottomInset));
    // Every dequeued cell is made through loadFromNib, so each arrives awake with its fade
    // started.
    xy_TableView_->registerCell(kCellIdentifier,
                                [](QWidget* parent) { return OrderListCell::loadFromNib(parent); });
    xy_TableView_->setDataSource(this);
    xy_TableView_->setDelegate(this);
    // No separators: each order is a card of its own. Hidden until a page brings orders.
    UITableView::removeEmptyCellRows(xy_TableView_);
    // Stays hidden until showRows gets a page with rows, so an empty first reply leaves the table
    // hidden.
    xy_TableView_->hide();
    setBackgroundColor(kTableBackground);
}

void OrderListViewController::loadDateMethod()
{
    pages_->reload();
}

void OrderListViewController::sendPage(int page, XYNetworkAPI::SuccessBlock onReply,
                                       XYNetworkAPI::FailureBlock onFailure)
{
    // The progress overlay shows for every page asked, the first and each later one.
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(OrderRequest::pageFields(type_, statu_, page),
                                                          OrderRequest::kRequest, std::move(onReply),
                                                          std::move(onFailure), this);
}

void OrderListViewController::showRows(const QList<JsonValue>& rows, bool replace)
{
    // True for a fresh first page, so a reload swaps the orders shown instead of adding to them.
    if (replace)
        dataArray_.clear();
    for (const JsonValue& row : rows)
        dataArray_.append(ModelMapper::fill<OrderModel>(row.raw().toObject()));
    // Once shown, the table stays shown even if a later reload brings no rows.
    if (!rows.isEmpty())
        xy_TableView_->show();
    xy_TableView_->reloadData();
}

int OrderListViewController::tableViewNumberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(dataArray_.size());
}

TableViewCell* OrderListViewController::tableViewCellForRowAtIndexPath(TableView* tableView, int row)
{
    // The cast holds because the one registered identifier always makes an OrderListCell.
    auto* cell =
        static_cast<OrderListCell*>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier, row));
    // row is within dataArray_, because the row count is dataArray_'s size.
    cell->setModel(dataArray_.at(row));
    return cell;
}

OrderListCell* OrderListViewController::cellAt(int index) const
{
    return static_cast<OrderListCell*>(xy_TableView_->cellForRowAtIndexPath(index));
}

void OrderListViewController::tableViewDidSelectRowAtIndexPath(TableView*, int section)
{
    // The parameter is the row index despite its name; a tap outside the orders does nothing.
    if (section < 0 || section >= dataArray_.size())
        return;
    // type_ chooses between the Taobao and the mall opening rules.
    OrderOpenRule::openOrder(*this, dataArray_.at(section), type_);
}

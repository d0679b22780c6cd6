#include "earnings/OrderListViewController.h"

#include "earnings/OrderListCell.h"
#include "earnings/OrderOpenRule.h"
#include "earnings/OrderRequest.h"
#include "kit/PagedList.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Hud.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"

namespace {
constexpr int kBarsHeight = 64;
constexpr int kSectionHeight = OrderListCell::kHeight + OrderListViewController::kSectionHeaderHeight;
const QColor kTableBackground(239, 239, 244);
} // namespace

void OrderListViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initTableView();
    pages_ = new PagedList(
        xy_TableView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, std::move(onReply), std::move(onFailure));
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    pages_->setEmptyText(kEmptyText);
    loadDateMethod();
    header_ = RefreshHeader::attach(xy_TableView_, [this] { loadDateMethod(); });
    pages_->setRefreshHeader(header_);
}

void OrderListViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight - kPagerTitleBarHeight);
    xy_TableView_->setRowHeight(kSectionHeight);
    xy_TableView_->setStyleSheet(QStringLiteral("background: rgb(239, 239, 244)"));
    // No separators: each order is a card of its own. Hidden until a page brings orders.
    xy_TableView_->setTableFooterView(new QWidget);
    xy_TableView_->tableFooterView()->resize(screen.width(), 0);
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
    Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(OrderRequest::pageFields(type_, statu_, page),
                                                          OrderRequest::kRequest, std::move(onReply),
                                                          std::move(onFailure), this);
}

void OrderListViewController::showRows(const QList<JsonValue>& rows, bool replace)
{
    if (replace)
        dataArray_.clear();
    for (const JsonValue& row : rows)
        dataArray_.append(ModelMapper::fill<OrderModel>(row.raw().toObject()));
    if (!rows.isEmpty())
        xy_TableView_->show();
    reloadData();
}

// Lays every card out again: the lists are a few pages long.
void OrderListViewController::reloadData()
{
    for (const QPointer<OrderListCell>& cell : std::as_const(cells_)) {
        if (cell) {
            cell->hide();
            cell->deleteLater();
        }
    }
    cells_.clear();
    const int width = xy_TableView_->width();
    for (int section = 0; section < dataArray_.size(); ++section) {
        OrderListCell* cell = OrderListCell::loadFromNib(xy_TableView_->contentView());
        cell->setGeometry(0, xy_TableView_->rowsTop() + section * kSectionHeight + kSectionHeaderHeight,
                          width, OrderListCell::kHeight);
        cell->setModel(dataArray_.at(section));
        cell->show();
        new TapRecognizer(cell, [this, cell] { tableViewDidSelectRowAtIndexPath(cells_.indexOf(cell)); });
        cells_.append(cell);
    }
    xy_TableView_->setRowsHeight(static_cast<int>(dataArray_.size()) * kSectionHeight);
}

OrderListCell* OrderListViewController::cellAt(int index) const
{
    return index >= 0 && index < cells_.size() ? cells_.at(index).data() : nullptr;
}

void OrderListViewController::tableViewDidSelectRowAtIndexPath(int section)
{
    if (section < 0 || section >= dataArray_.size())
        return;
    OrderOpenRule::openOrder(*this, dataArray_.at(section), type_);
}

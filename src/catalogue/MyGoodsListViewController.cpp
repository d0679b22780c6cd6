/*
 * Drives the user's goods lists. viewDidLoad builds the table and its row source, then a PagedList
 * that asks sendPage for each page and passes the page's rows to showRows. The subclass keeps the
 * models (keepRows), counts them, makes and fills the cells, and names the good of a row. A tapped
 * row goes through the goods-open rule.
 */
#include "catalogue/MyGoodsListViewController.h"

#include "catalogue/GoodsItem.h"
#include "catalogue/GoodsOpenRule.h"
#include "catalogue/GoodsRowCell.h"
#include "kit/PagedList.h"
#include "kit/TableRows.h"
#include "kit/UITableViewRemoveEmptyCell.h"
#include "platform/ui/Hud.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"

namespace {
// The table leaves room for the bars: on a 667-high screen it is 603 high.
constexpr int kBarsHeight = 64;
} // namespace

MyGoodsListViewController::MyGoodsListViewController(const QString& title, QString request, QString emptyText)
    : request_(std::move(request)), emptyText_(std::move(emptyText))
{
    setTitle(title);
}

void MyGoodsListViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initTableView();
    // The pager must exist before the first load and before the header is handed to it, since
    // loadProductListMethod goes through `pages_`.
    pages_ = new PagedList(
        xy_TableView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, std::move(onReply), std::move(onFailure));
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    pages_->setEmptyText(emptyText_);
    // The first page is asked for before the pull-down header is attached.
    loadProductListMethod();
    header_ = RefreshHeader::attach(xy_TableView_, [this] { loadProductListMethod(); });
    // The header is given to the pager, which handles its spinner from then on.
    pages_->setRefreshHeader(header_);
}

void MyGoodsListViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    xy_TableView_->setRowHeight(GoodsRowCell::kHeight);
    // No separators of its own: each row ends in its line. Hidden until a page brings rows.
    UITableView::removeEmptyCellRows(xy_TableView_);
    xy_TableView_->hide();
    // The row source calls back into the subclass for new cells and for filling them, and sends a
    // tap to the row's selection handler.
    rows_ = new TableRows(
        xy_TableView_, [this](QWidget* parent) { return makeCell(parent); },
        [this](TableViewCell* cell, int row) { fillCell(cell, row); },
        [this](int row) { tableViewDidSelectRowAtIndexPath(row); });
}

void MyGoodsListViewController::loadProductListMethod()
{
    pages_->reload();
}

void MyGoodsListViewController::sendPage(int page, XYNetworkAPI::SuccessBlock onReply,
                                         XYNetworkAPI::FailureBlock onFailure)
{
    // The HUD is shown for every page, whether it is the first or a later one.
    Hud::progress().show();
    // Each page sends its number as "p" and the saved login token, signed together.
    const QVariantMap fields =
        Times::signedFields({{QStringLiteral("p"), page}, {QStringLiteral("token"), LoginToken::read()}});
    XYNetworkAPI::sharedManager().postResultWithParameter(fields, request_, std::move(onReply),
                                                          std::move(onFailure), this);
}

void MyGoodsListViewController::showRows(const QList<JsonValue>& rows, bool replace)
{
    // The models are kept before the reload, so the table is reloaded with the new count.
    keepRows(rows, replace);
    rows_->reloadData(modelCount());
    // An empty page leaves the table as it was; once shown, it is not hidden here again.
    if (!rows.isEmpty())
        xy_TableView_->show();
}

void MyGoodsListViewController::tableViewDidSelectRowAtIndexPath(int row)
{
    // A row outside the kept models does nothing.
    if (row < 0 || row >= modelCount())
        return;
    GoodsOpenRule::openGoodsItem(*this, goodsItemAt(row));
}

/*
 * Runs the shared part of the brand-sale lists. viewDidLoad builds the table and its row adapter,
 * then a PagedList that calls sendPage for each page and hands each reply to showRows, which maps
 * the rows into BrandListModel values and refreshes the table. The Kind each subclass passes
 * decides four things: the request's sort, whether an empty cate_id is sent, the table's height
 * and the sort the goods page gets. A tapped row goes through tableViewDidSelectRowAtIndexPath,
 * which builds the goods scene by name and pushes it.
 */
#include "catalogue/BrandSaleListViewController.h"

#include "catalogue/BrandCell.h"
#include "kit/PagedList.h"
#include "kit/TableRows.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/Times.h"

namespace {
// The goods page belongs to the promotions, which register it under these names.
const QString kGoodsStoryboard = QStringLiteral("BrandDetails");
const QString kGoodsScene = QStringLiteral("BrandSalesVC");
} // namespace

BrandSaleListViewController::BrandSaleListViewController(const Kind& kind) : kind_(kind) {}

void BrandSaleListViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initTableView();
    // PagedList is handed xy_TableView_, so initTableView must run first. pages_ exists only from
    // here on, and both the first load and the refresh header below use it.
    pages_ = new PagedList(
        xy_TableView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, onReply, onFailure);
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    pages_->setEmptyText(kEmptyText);
    // The first page is asked for before the pull-down header is attached. Pulling down later runs
    // the same reload.
    loadProductListMethod();
    pages_->setRefreshHeader(RefreshHeader::attach(xy_TableView_, [this] { loadProductListMethod(); }));
}

void BrandSaleListViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    // On a 375×667 screen the main list (shortening 35) is 667 − 64 − 35 = 568 high, while the
    // container's pages (shortening 0) are 603.
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight - kind_.tableShortening);
    xy_TableView_->setRowHeight(BrandCell::kHeight);
    xy_TableView_->setShowsVerticalScrollIndicator(false);
    // No separators: each row draws its own line.
    xy_TableView_->setTableFooterView(new QWidget);
    xy_TableView_->tableFooterView()->resize(screen.width(), 0);
    // Each row is filled from dataArray_ at its index, so dataArray_ must be up to date before
    // reloadData is called. Taps are forwarded to tableViewDidSelectRowAtIndexPath.
    rows_ = new TableRows(
        xy_TableView_, [](QWidget* parent) { return new BrandCell(parent); },
        [this](TableViewCell* cell, int row) { static_cast<BrandCell*>(cell)->setModel(dataArray_.at(row)); },
        [this](int row) { tableViewDidSelectRowAtIndexPath(row); });
}

void BrandSaleListViewController::loadProductListMethod()
{
    pages_->reload();
}

void BrandSaleListViewController::sendPage(int page, const XYNetworkAPI::SuccessBlock& onReply,
                                           const XYNetworkAPI::FailureBlock& onFailure)
{
    Hud::progress().show();
    // With the main list's Kind{1, true, …} the fields are p, sort 1 and an empty cate_id. The
    // whole map passes through Times::signedFields before it is posted.
    QVariantMap fields{{QStringLiteral("p"), page}, {QStringLiteral("sort"), kind_.sort}};
    if (kind_.sendsCateId)
        fields.insert(QStringLiteral("cate_id"), QString());
    XYNetworkAPI::sharedManager().postResultWithParameter(Times::signedFields(fields), kRequest, onReply,
                                                          onFailure, this);
}

void BrandSaleListViewController::showRows(const QList<JsonValue>& rows, bool replace)
{
    // replace marks a first page, which drops the rows shown. Later pages are appended.
    if (replace)
        dataArray_.clear();
    for (const JsonValue& row : rows)
        dataArray_.append(ModelMapper::fill<BrandListModel>(row.raw().toObject()));
    // The count passed is the whole list, not the new rows: after two pages of 10 it is 20.
    rows_->reloadData(int(dataArray_.size()));
}

QList<BrandCell*> BrandSaleListViewController::rows() const
{
    return rows_->cells<BrandCell>();
}

void BrandSaleListViewController::tableViewDidSelectRowAtIndexPath(int row)
{
    NavigationController* navigation = navigationController();
    // A stale index, or a list that is not inside a navigation controller, makes the tap do
    // nothing.
    if (row < 0 || row >= dataArray_.size() || !navigation)
        return;
    const BrandListModel& brand = dataArray_.at(row);
    std::unique_ptr<ViewController> goods = Storyboard::instantiate(kGoodsStoryboard, kGoodsScene);
    // The goods scene is looked up by name; when the lookup yields nothing, the tap is ignored.
    if (!goods)
        return;
    goods->setProperty("dp_id", brand.dp_id);
    goods->setProperty("dp_banner", brand.banner);
    goods->setProperty("dp_rebatesBL", brand.returnbili);
    goods->setProperty("dp_name", brand.name);
    // Both sort and dp_type carry goodsSort. It is 1 for BrandViewController and 0 for the main
    // list.
    goods->setProperty("sort", kind_.goodsSort);
    goods->setProperty("dp_type", kind_.goodsSort);
    goods->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(std::move(goods), true);
}

#include "catalogue/KLMCouponPurchaseController.h"

#include "catalogue/KLAPIProductsTool.h"
#include "catalogue/KLBuyProductCell.h"
#include "kit/PagedList.h"
#include "kit/TableRows.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"

namespace {
constexpr int kBarsHeight = 64;
} // namespace

void KLMCouponPurchaseController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    // The screen's own title only: the pager names its tab after the page's title, the category.
    navigationItem()->setTitle(kTitle);
    initTableView();
    pages_ = new PagedList(
        tableView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, onReply, onFailure);
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    // The service pages until it has nothing more: any page with goods may have a next one.
    pages_->setPageSize(1);
    pages_->setEmptyPageKeepsRows(true);
    pages_->setSuccessTest(isTextOne);
    pages_->setRowsPath({QStringLiteral("data"), QStringLiteral("list")});
    // A refusal only stops the spinners.
    pages_->setRefusalHandler([](const JsonValue&) { Hud::progress().dismiss(); });
    pages_->setRefreshHeader(RefreshHeader::attach(tableView_, [this] { apiRequestProducts(); }));
    // Asked for at once, without the header's spinner: a list not yet on screen that scrolls to show
    // the spinner can be left scrolled down when the reply comes first.
    apiRequestProducts();
}

void KLMCouponPurchaseController::initTableView()
{
    const QSize screen = Window::screenSize();
    tableView_ = new TableView(view());
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    tableView_->setRowHeight(KLBuyProductCell::heightFor(screen.width()));
    tableView_->setTableFooterView(new QWidget);
    tableView_->tableFooterView()->resize(screen.width(), 0);
    rows_ = new TableRows(
        tableView_, [](QWidget* parent) { return new KLBuyProductCell(parent); },
        [this](TableViewCell* cell, int row) {
            auto* good = static_cast<KLBuyProductCell*>(cell);
            good->setIndexPath(row);
            good->setModel(products_.at(row));
        },
        [this](int row) { tableViewDidSelectRowAtIndexPath(row); });
}

void KLMCouponPurchaseController::apiRequestProducts()
{
    pages_->reload();
}

void KLMCouponPurchaseController::sendPage(int page, const XYNetworkAPI::SuccessBlock& onReply,
                                           const XYNetworkAPI::FailureBlock& onFailure)
{
    KLAPIProductsTool request;
    request.apiURL = kCouponGoodsListRequest;
    request.p = page;
    request.cid = categoryId_;
    Hud::progress().show();
    request.startRequestSuccess(onReply, onFailure, this);
}

void KLMCouponPurchaseController::showRows(const QList<JsonValue>& rows, bool replace)
{
    if (replace)
        products_.clear();
    for (const JsonValue& row : rows)
        products_.append(ModelMapper::fill<KLBuyProductModel>(row.raw().toObject()));
    rows_->reloadData(int(products_.size()));
}

QList<KLBuyProductCell*> KLMCouponPurchaseController::rows() const
{
    return rows_->cells<KLBuyProductCell>();
}

void KLMCouponPurchaseController::tableViewDidSelectRowAtIndexPath(int row)
{
    if (row < 0 || row >= products_.size())
        return;
    const KLBuyProductModel& good = products_.at(row);
    goToProductDetailsWithId(good.ID, good.yhq_span, good.yhq_url);
}

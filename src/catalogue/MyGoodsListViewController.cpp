#include "catalogue/MyGoodsListViewController.h"

#include "catalogue/GoodsItem.h"
#include "catalogue/GoodsOpenRule.h"
#include "catalogue/GoodsRowCell.h"
#include "kit/PagedList.h"
#include "platform/ui/Hud.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"

namespace {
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
    pages_ = new PagedList(
        xy_TableView_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, std::move(onReply), std::move(onFailure));
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    pages_->setEmptyText(emptyText_);
    loadProductListMethod();
    header_ = RefreshHeader::attach(xy_TableView_, [this] { loadProductListMethod(); });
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
    xy_TableView_->setTableFooterView(new QWidget);
    xy_TableView_->tableFooterView()->resize(screen.width(), 0);
    xy_TableView_->hide();
}

void MyGoodsListViewController::loadProductListMethod()
{
    pages_->reload();
}

void MyGoodsListViewController::sendPage(int page, XYNetworkAPI::SuccessBlock onReply,
                                         XYNetworkAPI::FailureBlock onFailure)
{
    Hud::progress().show();
    const QVariantMap fields =
        Times::signedFields({{QStringLiteral("p"), page}, {QStringLiteral("token"), LoginToken::read()}});
    XYNetworkAPI::sharedManager().postResultWithParameter(fields, request_, std::move(onReply),
                                                          std::move(onFailure), this);
}

void MyGoodsListViewController::showRows(const QList<JsonValue>& rows, bool replace)
{
    keepRows(rows, replace);
    if (!rows.isEmpty())
        xy_TableView_->show();
    reloadData();
}

// Lays every row out again: the lists are a few pages long, and a reload after a delete may move
// every row.
void MyGoodsListViewController::reloadData()
{
    for (const QPointer<TableViewCell>& row : std::as_const(rows_)) {
        if (row) {
            row->hide();
            row->deleteLater();
        }
    }
    rows_.clear();
    const int height = xy_TableView_->rowHeight();
    const int width = xy_TableView_->width();
    for (int row = 0; row < modelCount(); ++row) {
        TableViewCell* cell = cellForRow(row, xy_TableView_->contentView());
        cell->setGeometry(0, xy_TableView_->rowsTop() + row * height, width, height);
        cell->show();
        new TapRecognizer(cell, [this, cell] { tableViewDidSelectRowAtIndexPath(rows_.indexOf(cell)); });
        rows_.append(cell);
    }
    xy_TableView_->setRowsHeight(modelCount() * height);
}

void MyGoodsListViewController::tableViewDidSelectRowAtIndexPath(int row)
{
    if (row < 0 || row >= modelCount())
        return;
    GoodsOpenRule::openGoodsItem(*this, goodsItemAt(row));
}

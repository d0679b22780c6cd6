#include "earnings/FxListTable.h"

#include "earnings/FxRequest.h"
#include "platform/foundation/Guarded.h"
#include "platform/ui/Hud.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"

FxListTable::FxListTable(QWidget* parent, const QRect& frame, Options options, CellFactory factory)
    : QObject(parent), options_(std::move(options)), factory_(std::move(factory))
{
    table_ = new TableView(parent);
    table_->setObjectName(QStringLiteral("xy_TableView"));
    table_->setGeometry(frame);
    table_->setTableFooterView(new QWidget);
    table_->tableFooterView()->resize(frame.width(), 0);
    table_->hide();
    header_ = RefreshHeader::attach(table_, [this] { reload(); });
}

void FxListTable::reload()
{
    page_ = 1;
    load();
}

void FxListTable::load()
{
    Hud::progress().show();
    QVariantMap fields = options_.fields;
    fields.insert(QStringLiteral("p"), page_);
    XYNetworkAPI::sharedManager().postResultWithParameter(
        FxRequest::fields(fields), options_.request, [this](const JsonValue& reply) { replied(reply); },
        [this](const QString&) {
            XYNetworkAPI::cancelAllRequest();
            header_->endRefreshing();
            if (footer_)
                footer_->endRefreshing();
        },
        this);
}

void FxListTable::replied(const JsonValue& reply)
{
    header_->endRefreshing();
    if (footer_)
        footer_->endRefreshing();
    if (!isTextOne(reply[QStringLiteral("success")])) {
        XYNetworkAPI::queryFinishTip(reply);
        XYNetworkAPI::cancelAllRequest();
        return;
    }
    JsonValue list = reply;
    for (const QString& key : std::as_const(options_.rowsPath))
        list = list[key];
    const QList<JsonValue> rows = list.list();
    if (rows.isEmpty() && page_ > 1) {
        Hud::progress().showInfo(QStringLiteral("没有更多数据了"));
        if (footer_)
            footer_->endRefreshingWithNoMoreData();
        return;
    }
    showRows(rows, page_ == 1);
    if (rows.isEmpty()) {
        Hud::progress().showInfo(options_.emptyText);
        return;
    }
    if (rows.size() >= 10 && !footer_) {
        footer_ = RefreshFooter::attach(table_, [this] {
            ++page_;
            load();
        });
    } else if (rows.size() < 10 && footer_) {
        footer_->remove();
        footer_ = nullptr;
    }
    Hud::progress().dismiss();
}

void FxListTable::showRows(const QList<JsonValue>& rows, bool replace)
{
    if (replace)
        rows_.clear();
    for (const JsonValue& row : rows)
        rows_.append(row.raw().toObject());
    if (!rows.isEmpty())
        table_->show();
    layoutRows();
}

// Lays every row out again: the lists are a few pages long.
void FxListTable::layoutRows()
{
    for (const QPointer<QWidget>& cell : std::as_const(cells_)) {
        if (cell) {
            cell->hide();
            cell->deleteLater();
        }
    }
    cells_.clear();
    const int pitch = options_.sectionGap + options_.rowHeight;
    for (int row = 0; row < rows_.size(); ++row) {
        QWidget* cell = factory_(rows_.at(row), table_->contentView());
        cell->setGeometry(0, table_->rowsTop() + row * pitch + options_.sectionGap, table_->width(),
                          options_.rowHeight);
        cell->show();
        cells_.append(cell);
    }
    table_->setRowsHeight(static_cast<int>(rows_.size()) * pitch);
}

#include "earnings/FxListTable.h"

#include "earnings/FxRequest.h"
#include "kit/PagedList.h"
#include "platform/ui/Hud.h"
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
    pages_ = new PagedList(
        table_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, std::move(onReply), std::move(onFailure));
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    pages_->setSuccessTest(isTextOne);
    pages_->setRowsPath(options_.rowsPath);
    pages_->setEmptyText(options_.emptyText);
    header_ = RefreshHeader::attach(table_, [this] { reload(); });
    pages_->setRefreshHeader(header_);
}

RefreshFooter* FxListTable::footer() const
{
    return pages_->footer();
}

void FxListTable::reload()
{
    pages_->reload();
}

void FxListTable::sendPage(int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure)
{
    Hud::progress().show();
    QVariantMap fields = options_.fields;
    fields.insert(QStringLiteral("p"), page);
    XYNetworkAPI::sharedManager().postResultWithParameter(FxRequest::fields(fields), options_.request,
                                                          std::move(onReply), std::move(onFailure), this);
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

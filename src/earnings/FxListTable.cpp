/*
 * Joins a TableView to a PagedList for one distribution request. PagedList asks for a page through
 * sendPage and hands the parsed rows back to showRows. showRows stores them as objects in rows_,
 * which the data-source methods read when a cell is needed. The pull-down header restarts from the
 * first page through reload.
 */
#include "earnings/FxListTable.h"

#include "earnings/FxRequest.h"
#include "kit/PagedList.h"
#include "kit/UITableViewRemoveEmptyCell.h"
#include "platform/ui/Hud.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"

namespace {
const QString kCellIdentifier = QStringLiteral("cell");
} // namespace

FxListTable::FxListTable(QWidget* parent, const QRect& frame, Options options, Cells cells)
    : QObject(parent), options_(std::move(options)), cells_(std::move(cells))
{
    // The table is a child of the parent widget, not of this object. This object is the table's
    // data source.
    table_ = new TableView(parent);
    table_->setObjectName(QStringLiteral("xy_TableView"));
    table_->setGeometry(frame);
    table_->setRowHeight(options_.rowHeight);
    table_->setSectionHeaderHeight(options_.sectionGap);
    table_->registerCell(kCellIdentifier, cells_.make);
    table_->setDataSource(this);
    UITableView::removeEmptyCellRows(table_);
    // The table stays hidden until a page brings at least one row.
    table_->hide();
    pages_ = new PagedList(
        table_,
        [this](int page, XYNetworkAPI::SuccessBlock onReply, XYNetworkAPI::FailureBlock onFailure) {
            sendPage(page, std::move(onReply), std::move(onFailure));
        },
        [this](const QList<JsonValue>& rows, bool replace) { showRows(rows, replace); }, this);
    // A page counts as successful only when its success value is the text "1".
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
    // The options' fields are copied, so the page number never enters the shared options.
    QVariantMap fields = options_.fields;
    fields.insert(QStringLiteral("p"), page);
    // The signed fields get the token, time and sign added on top of the caller's fields and "p".
    XYNetworkAPI::sharedManager().postResultWithParameter(FxRequest::fields(fields), options_.request,
                                                          std::move(onReply), std::move(onFailure), this);
}

void FxListTable::showRows(const QList<JsonValue>& rows, bool replace)
{
    // A replacing page, such as the first page after a pull-down, drops the rows shown so far.
    if (replace)
        rows_.clear();
    for (const JsonValue& row : rows)
        rows_.append(row.raw().toObject());
    // Only a batch with rows shows the table. An empty later page leaves a shown table in view,
    // and an empty first page keeps it hidden.
    if (!rows.isEmpty())
        table_->show();
    table_->reloadData();
}

int FxListTable::tableViewNumberOfRowsInSection(TableView*, int)
{
    // The section argument is not used, so every section reports the full row count.
    return rowCount();
}

TableViewCell* FxListTable::tableViewCellForRowAtIndexPath(TableView* tableView, int row)
{
    TableViewCell* cell = tableView->dequeueReusableCellWithIdentifier(kCellIdentifier, row);
    // The cell is filled from the stored object at the same row, so the row count and the fills
    // stay in step with rows_.
    cells_.fill(cell, rows_.at(row));
    return cell;
}

/*
 * Shows one session's goods in a table through TableRows, which makes rows with makeRow, fills
 * them with fillRow and reports row taps to goToDetail. Each good's height is measured once when
 * it is appended and kept in heights_, in step with products_, so the height callback reads it by
 * row index. Goods on sale take KLHSecKillBeginCell's fixed height; the others are measured with
 * one hidden KLHSecKillTBDCell.
 */
#include "promotions/KLHomeSecKillViewCell.h"

#include "kit/TableRows.h"
#include "kit/UITableViewRemoveEmptyCell.h"
#include "platform/ui/TableView.h"
#include "promotions/KLHSecKillBeginCell.h"
#include "promotions/KLHSecKillTBDCell.h"

KLHomeSecKillViewCell::KLHomeSecKillViewCell(QWidget* parent)
    : QWidget(parent), tableView_(new TableView(this))
{
    tableView_->setObjectName(QStringLiteral("secKillTable"));
    tableView_->setBackgroundColor(Qt::white);
    // No separators: each row draws its own line, and empty trailing rows show nothing.
    UITableView::removeEmptyCellRows(tableView_);
    rows_ = new TableRows(
        tableView_, [this](QWidget* parent) { return makeRow(parent); },
        [this](TableViewCell* cell, int row) { fillRow(cell, row); }, [this](int row) { goToDetail(row); });
    // heights_ must hold an entry for each row reported to reloadData; appendProducts keeps it the
    // same length as products_.
    rows_->setHeightOf([this](int row) { return heights_.at(row); });
}

void KLHomeSecKillViewCell::setProducts(const QList<KLHSecKillProudctModel>& products)
{
    // Sized before the goods change: a new size lays out the rows in view, filling them from them.
    tableView_->setGeometry(rect());
    // Both lists are cleared together so a row index means the same good in each.
    products_.clear();
    heights_.clear();
    appendProducts(products);
}

void KLHomeSecKillViewCell::appendProducts(const QList<KLHSecKillProudctModel>& products)
{
    tableView_->setGeometry(rect());
    for (const KLHSecKillProudctModel& good : products) {
        products_.append(good);
        // Measured at this widget's width at the time of appending; later resizes do not measure
        // it again.
        heights_.append(rowHeight(good));
    }
    // Given the total count, so an append reloads every row, not only the new ones.
    rows_->reloadData(static_cast<int>(products_.size()));
}

QList<KLHSecKillBeginCell*> KLHomeSecKillViewCell::rows() const
{
    return rows_->cells<KLHSecKillBeginCell>();
}

TableViewCell* KLHomeSecKillViewCell::makeRow(QWidget* parent)
{
    auto* row = new KLHSecKillBeginCell(parent);
    row->setButtonClickBlock([this](int indexPath, bool notSelected) {
        // Only a click with notSelected false opens the good; otherwise the button's click does
        // nothing here.
        if (!notSelected)
            goToDetail(indexPath);
    });
    return row;
}

void KLHomeSecKillViewCell::fillRow(TableViewCell* cell, int row) const
{
    auto* good = static_cast<KLHSecKillBeginCell*>(cell);
    good->setIndexPath(row);
    good->setModel(products_.at(row));
}

int KLHomeSecKillViewCell::rowHeight(const KLHSecKillProudctModel& good)
{
    if (good.state)
        return KLHSecKillBeginCell::kHeight;
    if (!sizingCell_) {
        sizingCell_ = new KLHSecKillTBDCell(this);
        sizingCell_->hide();
    }
    // Resized on every call, since this widget's width may have changed since the last one.
    sizingCell_->resize(width(), KLHSecKillTBDCell::kPictureSize);
    return sizingCell_->heightFor(good);
}

void KLHomeSecKillViewCell::goToDetail(int row)
{
    // A row outside the current goods, or an unset block, is ignored.
    if (goToDetailBlock_ && row >= 0 && row < products_.size())
        goToDetailBlock_(products_.at(row));
}

#include "promotions/KLHomeSecKillViewCell.h"

#include "platform/ui/TableView.h"
#include "platform/ui/TapRecognizer.h"
#include "promotions/KLHSecKillBeginCell.h"
#include "promotions/KLHSecKillTBDCell.h"

KLHomeSecKillViewCell::KLHomeSecKillViewCell(QWidget* parent)
    : QWidget(parent), tableView_(new TableView(this))
{
    tableView_->setObjectName(QStringLiteral("secKillTable"));
    tableView_->setBackgroundColor(Qt::white);
    // No separators: each row draws its own line, and empty trailing rows show nothing.
    tableView_->setTableFooterView(new QWidget);
}

void KLHomeSecKillViewCell::setProducts(const QList<KLHSecKillProudctModel>& products)
{
    for (const QPointer<KLHSecKillBeginCell>& row : std::as_const(rows_)) {
        if (row) {
            row->hide();
            row->deleteLater();
        }
    }
    rows_.clear();
    products_.clear();
    rowsHeight_ = 0;
    appendProducts(products);
}

void KLHomeSecKillViewCell::appendProducts(const QList<KLHSecKillProudctModel>& products)
{
    tableView_->setGeometry(rect());
    for (const KLHSecKillProudctModel& good : products) {
        products_.append(good);
        addRow(static_cast<int>(products_.size()) - 1);
    }
    tableView_->setRowsHeight(rowsHeight_);
}

QList<KLHSecKillBeginCell*> KLHomeSecKillViewCell::rows() const
{
    QList<KLHSecKillBeginCell*> shown;
    for (const QPointer<KLHSecKillBeginCell>& row : rows_) {
        if (row)
            shown.append(row);
    }
    return shown;
}

void KLHomeSecKillViewCell::addRow(int index)
{
    const KLHSecKillProudctModel& good = products_.at(index);
    auto* row = new KLHSecKillBeginCell(tableView_->contentView());
    const int height = rowHeight(good);
    row->setGeometry(0, tableView_->rowsTop() + rowsHeight_, width(), height);
    row->setIndexPath(index);
    row->setModel(good);
    row->setButtonClickBlock([this](int indexPath, bool notSelected) {
        if (!notSelected)
            goToDetail(indexPath);
    });
    new TapRecognizer(row, [this, index] { goToDetail(index); });
    row->show();
    rows_.append(row);
    rowsHeight_ += height;
}

int KLHomeSecKillViewCell::rowHeight(const KLHSecKillProudctModel& good) const
{
    return good.state ? KLHSecKillBeginCell::kHeight : KLHSecKillTBDCell::heightForModel(good, width());
}

void KLHomeSecKillViewCell::goToDetail(int row)
{
    if (goToDetailBlock_ && row >= 0 && row < products_.size())
        goToDetailBlock_(products_.at(row));
}

/*
 * Builds every row's cell up front as a child of the table's content view, stacked at the row
 * height below the rows' top, and lays them out again whenever the table resizes. Texts and
 * backgrounds come from the blocks on each reloadData. Each cell's tap gesture reports its row to
 * the selection block current at tap time.
 */
#include "kit/TextRows.h"

#include "kit/TapGesture.h"
#include "platform/ui/Font.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <QEvent>
#include <QLabel>

namespace {
constexpr int kTextInset = 15;
constexpr qreal kDefaultFontSize = 17;
} // namespace

TextRows::TextRows(TableView* table, const QString& reuseIdentifier, int count, TitleOf titleOf)
    : QObject(table), table_(table), reuseIdentifier_(reuseIdentifier), count_(count),
      titleOf_(std::move(titleOf))
{
    // cells_ is indexed by row, so the loops below can assume count_ entries.
    for (int row = 0; row < count_; ++row)
        cells_.append(makeCell(row));
    // Room is reserved for all rows at once, e.g. 12 rows of 44 points take 528.
    table->setRowsHeight(count_ * table->rowHeight());
    layoutRows();
    reloadData();
    table->installEventFilter(this);
}

bool TextRows::eventFilter(QObject* watched, QEvent* event)
{
    // The event is passed on, so the table still handles its own resize.
    if (watched == table_ && event->type() == QEvent::Resize)
        layoutRows();
    return QObject::eventFilter(watched, event);
}

void TextRows::layoutRows()
{
    const int height = table_->rowHeight();
    const int width = table_->width();
    for (int row = 0; row < count_; ++row) {
        TableViewCell* cell = cells_.at(row);
        // Row r sits r row heights below rowsTop; its label spans the row less 15 points on each
        // side.
        cell->setGeometry(0, table_->rowsTop() + row * height, width, height);
        textLabel(row)->setGeometry(kTextInset, 0, width - 2 * kTextInset, height);
    }
}

TableViewCell* TextRows::makeCell(int row)
{
    auto* cell = new TableViewCell(reuseIdentifier_, table_->contentView());
    cell->setObjectName(reuseIdentifier_);
    auto* label = new QLabel(cell->contentView());
    label->setObjectName(QStringLiteral("textLabel"));
    label->setFont(Font::systemFontOfSize(kDefaultFontSize));
    // The block reads selected_ only when tapped, so a selection block set after construction
    // still applies.
    new TapGesture(cell, [this, row] {
        if (selected_)
            selected_(row);
    });
    cell->show();
    return cell;
}

void TextRows::setFont(const QFont& font)
{
    for (int row = 0; row < count_; ++row)
        textLabel(row)->setFont(font);
}

void TextRows::setRowBackground(std::function<QColor(int)> backgroundOf)
{
    backgroundOf_ = std::move(backgroundOf);
    reloadData();
}

void TextRows::reloadData()
{
    for (int row = 0; row < count_; ++row) {
        textLabel(row)->setText(titleOf_ ? titleOf_(row) : QString());
        if (!backgroundOf_)
            continue;
        TableViewCell* cell = cells_.at(row);
        cell->setAutoFillBackground(true);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Window, backgroundOf_(row));
        cell->setPalette(palette);
    }
}

TableViewCell* TextRows::cellForRow(int row) const
{
    return cells_.value(row);
}

QString TextRows::textOfRow(int row) const
{
    const QLabel* label = row >= 0 && row < count_ ? textLabel(row) : nullptr;
    return label ? label->text() : QString();
}

QLabel* TextRows::textLabel(int row) const
{
    return cells_.at(row)->contentView()->findChild<QLabel*>(QStringLiteral("textLabel"));
}

#include "kit/TextRows.h"

#include "kit/TapGesture.h"
#include "platform/ui/Font.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <QLabel>

namespace {
constexpr int kTextInset = 15;
constexpr qreal kDefaultFontSize = 17;
} // namespace

TextRows::TextRows(TableView* table, const QString& reuseIdentifier, int count, TitleOf titleOf)
    : QObject(table), table_(table), reuseIdentifier_(reuseIdentifier), count_(count),
      titleOf_(std::move(titleOf))
{
    for (int row = 0; row < count_; ++row)
        cells_.append(makeCell(row));
    table->setRowsHeight(count_ * table->rowHeight());
    reloadData();
}

TableViewCell* TextRows::makeCell(int row)
{
    const int height = table_->rowHeight();
    auto* cell = new TableViewCell(reuseIdentifier_, table_->contentView());
    cell->setObjectName(reuseIdentifier_);
    cell->setGeometry(0, table_->rowsTop() + row * height, table_->width(), height);
    auto* label = new QLabel(cell->contentView());
    label->setObjectName(QStringLiteral("textLabel"));
    label->setFont(Font::systemFontOfSize(kDefaultFontSize));
    label->setGeometry(kTextInset, 0, table_->width() - 2 * kTextInset, height);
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

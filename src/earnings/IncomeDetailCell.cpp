/*
 * A white cell with a title on the left half and a value on the right half. Both labels are placed
 * again on every resize.
 */
#include "earnings/IncomeDetailCell.h"

#include "earnings/FxLabel.h"

#include <QLabel>

namespace {
constexpr int kMargin = 15;
} // namespace

IncomeDetailCell::IncomeDetailCell(QWidget* parent)
    : TableViewCell(QStringLiteral("IncomeDetailCell"), parent),
      leftTitleLabel_(makeFxLabel(contentView(), QStringLiteral("leftTitleLabel"), 15, Qt::black)),
      rightLabel_(makeFxLabel(contentView(), QStringLiteral("rightLabel"), 16, Qt::black,
                              Qt::AlignRight | Qt::AlignVCenter))
{
    // Without auto-fill the white palette would not be painted behind the labels.
    contentView()->setAutoFillBackground(true);
    contentView()->setPalette(QPalette(Qt::white));
}

void IncomeDetailCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    leftTitleLabel_->setGeometry(kMargin, 0, width() / 2, height());
    // For example, in a 375-wide cell the left label starts at 15 and is 187 wide. The right label
    // starts at 187 and is 172 wide, with its text flush right near the margin.
    rightLabel_->setGeometry(width() / 2, 0, width() / 2 - kMargin, height());
}

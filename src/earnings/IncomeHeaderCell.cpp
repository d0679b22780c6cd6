/*
 * Builds the red headline cell from a fixed caption and the amount label, both white and centred.
 * It lays them out again at fixed offsets from the top each time the cell is resized.
 */
#include "earnings/IncomeHeaderCell.h"

#include "earnings/FxLabel.h"

#include <QLabel>

IncomeHeaderCell::IncomeHeaderCell(QWidget* parent)
    : TableViewCell(QStringLiteral("IncomeHeaderCell"), parent),
      caption_(makeFxLabel(contentView(), QStringLiteral("incomeCaption"), 14, Qt::white, Qt::AlignCenter)),
      incomeLabel_(makeFxLabel(contentView(), QStringLiteral("IncomeLabel"), 36, Qt::white, Qt::AlignCenter))
{
    caption_->setText(QStringLiteral("累计收益(元)"));
    contentView()->setAutoFillBackground(true);
    contentView()->setPalette(QPalette(QColor(233, 0, 56)));
}

void IncomeHeaderCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // The caption sits at y 80 and the amount at y 105, 50 high, so both end by 155 inside the
    // cell's 180.
    caption_->setGeometry(0, 80, width(), 20);
    incomeLabel_->setGeometry(0, 105, width(), 50);
}

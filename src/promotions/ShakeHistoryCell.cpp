/*
 * Lays out a history row's two labels. The time label takes a fixed width measured from a sample
 * time in its own font, and the record text takes what is left, less the margins and kGap.
 */
#include "promotions/ShakeHistoryCell.h"

#include "kit/UILabelExtension.h"
#include "platform/ui/OneLineLabel.h"
#include "promotions/ShakeStyle.h"

#include <QLabel>

namespace {
constexpr int kMargin = 15;
constexpr int kGap = 8;
// The service writes its times as "yyyy-MM-dd HH:mm:ss".
const QString kTimeSample = QStringLiteral("0000-00-00 00:00:00");
} // namespace

ShakeHistoryCell* ShakeHistoryCell::loadFromNib(QWidget* parent)
{
    auto* cell = new ShakeHistoryCell(parent);
    // The cell is returned only after awakeFromNib has run on it.
    cell->awakeFromNib();
    return cell;
}

ShakeHistoryCell::ShakeHistoryCell(QWidget* parent)
    : SuperTableViewCell(QStringLiteral("Cell"), parent), leftLable_(new OneLineLabel(contentView())),
      rightLable_(new QLabel(contentView()))
{
    ShakeStyle::style(leftLable_, QStringLiteral("leftLable"), 14, ShakeStyle::kAccent);
    ShakeStyle::style(rightLable_, QStringLiteral("rightLable"), 13, ShakeStyle::kGrey);
    rightLable_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UILabel::keepBothEnds(leftLable_);
}

void ShakeHistoryCell::layoutSubviews()
{
    SuperTableViewCell::layoutSubviews();
    const int width = contentView()->width();
    // The width comes from the font and the sample, not from the text shown, so every row's time
    // column lines up.
    const int timeWidth = rightLable_->fontMetrics().horizontalAdvance(kTimeSample) + 1;
    leftLable_->setGeometry(kMargin, 0, width - 2 * kMargin - timeWidth - kGap, kHeight);
    rightLable_->setGeometry(width - kMargin - timeWidth, 0, timeWidth, kHeight);
}

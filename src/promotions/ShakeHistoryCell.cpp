#include "promotions/ShakeHistoryCell.h"

#include "promotions/ShakeStyle.h"

#include <QLabel>

namespace {
constexpr int kMargin = 15;
constexpr int kTimeWidth = 150;
} // namespace

ShakeHistoryCell* ShakeHistoryCell::loadFromNib(QWidget* parent)
{
    auto* cell = new ShakeHistoryCell(parent);
    cell->awakeFromNib();
    return cell;
}

ShakeHistoryCell::ShakeHistoryCell(QWidget* parent)
    : SuperTableViewCell(QStringLiteral("Cell"), parent), leftLable_(new QLabel(contentView())),
      rightLable_(new QLabel(contentView()))
{
    ShakeStyle::style(leftLable_, QStringLiteral("leftLable"), 14, ShakeStyle::kAccent);
    ShakeStyle::style(rightLable_, QStringLiteral("rightLable"), 13, ShakeStyle::kGrey);
    rightLable_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void ShakeHistoryCell::layoutSubviews()
{
    SuperTableViewCell::layoutSubviews();
    const int width = contentView()->width();
    leftLable_->setGeometry(kMargin, 0, width - 2 * kMargin - kTimeWidth - 8, kHeight);
    rightLable_->setGeometry(width - kMargin - kTimeWidth, 0, kTimeWidth, kHeight);
}

/*
 * Builds the balance row from four labels on the content view, fills three of them from cached
 * texts and places them by hand. The balance and its figure run across the top, the fixed "余额明细 ›"
 * text sits at the top right, and the accumulated rebate and promotion ID share the second line.
 */
#include "account/RebatesFBCell.h"

#include "account/FigureLabel.h"
#include "account/MineStyle.h"
#include "account/MineTexts.h"
#include "platform/ui/Font.h"
#include "platform/ui/OneLineLabel.h"

RebatesFBCell::RebatesFBCell(QWidget* parent)
    : TableViewCell(QStringLiteral("RebatesFBCell"), parent), rebates_(new FigureLabel(contentView())),
      rebatesMoney_(new OneLineLabel(contentView())), tid_(new QLabel(contentView())),
      detail_(new QLabel(contentView()))
{
    setObjectName(QStringLiteral("rebatesCell"));
    MineStyle::setBackground(this, Qt::white);
    MineStyle::style(rebates_, QStringLiteral("rebates"), 14, MineStyle::kDark);
    rebates_->setFigureStyle(MineStyle::kAccent, Font::systemFontOfSize(MineStyle::kFigureSize));
    MineStyle::style(rebatesMoney_, QStringLiteral("rebatesMoney"), 12, MineStyle::kGrey);
    // Long rebate texts shrink to fit rather than being cut off.
    rebatesMoney_->setAdjustsFontSizeToFitWidth(true);
    MineStyle::style(tid_, QStringLiteral("tid"), 12, MineStyle::kGrey);
    tid_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MineStyle::style(detail_, QStringLiteral("balanceDetail"), 12, MineStyle::kGrey);
    detail_->setText(QStringLiteral("余额明细 ›"));
    detail_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every QLabel found under the content view, at any depth, lets clicks through so taps reach
    // the cell.
    for (QWidget* label : contentView()->findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Filled once here so a new cell shows the cache straight away; the owner calls reload again
    // when the cache changes.
    reload();
}

void RebatesFBCell::reload()
{
    rebates_->setText(MineTexts::balance(), MineTexts::balanceFigure());
    rebatesMoney_->setText(MineTexts::accumulatedRebate());
    tid_->setText(MineTexts::promotionId());
}

void RebatesFBCell::layoutSubviews()
{
    const int width = contentView()->width();
    // The second line is split at half the inner width. At width 375, half is 172: the rebate runs
    // 15 to 187 and the ID from 187 with width 173, ending at 360. The balance spans 15 to 265 and
    // the detail text 270 to 360.
    const int half = (width - 30) / 2;
    rebates_->setGeometry(15, 6, width - 125, 36);
    detail_->setGeometry(width - 105, 12, 90, 24);
    rebatesMoney_->setGeometry(15, 44, half, 20);
    tid_->setGeometry(15 + half, 44, width - 30 - half, 20);
}

/*
 * Builds the two-half middle row of the mine page: a commission half and a likes half, each with
 * an icon, a figure and a caption laid over a button the size of the half. The shown views let
 * clicks pass to the buttons, and each button reports its tag to the delegate. reload refills both
 * figures from MineTexts, and layoutHalf places each half, tightening the spacing when a half is
 * narrower than kRoomyHalf.
 */
#include "account/MidCell.h"

#include "account/FigureLabel.h"
#include "account/MidCellBtnClickDelegate.h"
#include "account/MineStyle.h"
#include "account/MineTexts.h"
#include "kit/UILabelExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"

#include <QLabel>

namespace {
constexpr int kIconSize = 32;
// A half row narrower than this (the 320-point screen's) sits its icon closer to the edge and the
// text closer to the icon, for the caption's room.
constexpr int kRoomyHalf = 180;

ImageView* icon(const QString& name, QWidget* parent)
{
    auto* view = new ImageView(ImageLibrary::named(name), parent);
    view->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    return view;
}

// On the narrow screen the half row is short of room: the caption's end, "去提现", is what it offers.
OneLineLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new OneLineLabel(parent);
    label->setText(text);
    UILabel::keepBothEnds(label);
    return label;
}
} // namespace

MidCell::MidCell(QWidget* parent)
    : TableViewCell(QStringLiteral("MidCell"), parent),
      leftBtn_(makeButton(kWithdrawTag, QStringLiteral("leftBtn"))),
      leftIcon_(icon(QStringLiteral("mine_wallet"), contentView())),
      Integral_(new FigureLabel(contentView())),
      leftCaption_(caption(QStringLiteral("佣金余额 · 去提现"), contentView())),
      rightBtn_(makeButton(kLikeTag, QStringLiteral("rightBtn"))),
      rightIcon_(icon(QStringLiteral("mine_like"), contentView())), mylike_(new QLabel(contentView())),
      rightCaption_(caption(QStringLiteral("我的喜欢"), contentView())), divider_(new QWidget(contentView()))
{
    setObjectName(QStringLiteral("midCell"));
    MineStyle::setBackground(this, Qt::white);
    MineStyle::setBackground(divider_, MineStyle::kLine);
    MineStyle::style(Integral_, QStringLiteral("Integral"), 13, MineStyle::kDark);
    Integral_->setFigureStyle(MineStyle::kAccent, Font::systemFontOfSize(MineStyle::kFigureSize));
    MineStyle::style(mylike_, QStringLiteral("mylike"), MineStyle::kFigureSize, MineStyle::kDark);
    // The count shows in the accent colour, as the figures do.
    MineStyle::setTextColor(mylike_, MineStyle::kAccent);
    MineStyle::style(leftCaption_, QStringLiteral("commissionCaption"), 12, MineStyle::kGrey);
    MineStyle::style(rightCaption_, QStringLiteral("likeCaption"), 12, MineStyle::kGrey);
    for (QWidget* shown :
         QList<QWidget*>{leftIcon_, Integral_, leftCaption_, rightIcon_, mylike_, rightCaption_})
        shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The buttons go to the bottom of the stack, behind the views they cover.
    leftBtn_->lower();
    rightBtn_->lower();
    reload();
}

Button* MidCell::makeButton(int tag, const QString& name)
{
    auto* button = new Button(contentView());
    button->setObjectName(name);
    connect(button, &Button::clicked, this, [this, tag] { clickBtnWithTag(tag); });
    return button;
}

void MidCell::clickBtnWithTag(int tag)
{
    // Without a delegate a click does nothing.
    if (delegate_)
        delegate_->OnClickMidCellBtn(tag);
}

void MidCell::reload()
{
    const QString commission = MineTexts::commission();
    // The second argument is the commission text without its last character.
    Integral_->setText(commission, commission.chopped(1));
    mylike_->setText(MineTexts::likeCount());
}

void MidCell::layoutSubviews()
{
    const int half = contentView()->width() / 2;
    const int height = contentView()->height();
    leftBtn_->setGeometry(0, 0, half, height);
    // The right half takes the rest of the width, so an odd width loses nothing: 375 gives halves
    // of 187 and 188.
    rightBtn_->setGeometry(half, 0, contentView()->width() - half, height);
    // The divider is one point wide and leaves 20 points at the top and the bottom.
    divider_->setGeometry(half, 20, 1, height - 40);
    layoutHalf(0, half, leftIcon_, Integral_, leftCaption_);
    layoutHalf(half, contentView()->width() - half, rightIcon_, mylike_, rightCaption_);
}

void MidCell::layoutHalf(int left, int width, ImageView* icon, QWidget* figure, QLabel* caption)
{
    const bool roomy = width >= kRoomyHalf;
    // For a 160-wide half on the narrow screen, the icon sits at 12 and the text at 52; for a
    // 187-wide half, at 20 and 62.
    const int iconLeft = left + (roomy ? 20 : 12);
    const int textLeft = iconLeft + kIconSize + (roomy ? 10 : 8);
    icon->setGeometry(iconLeft, (contentView()->height() - kIconSize) / 2, kIconSize, kIconSize);
    // The figure and the caption end 8 points short of the half's right edge.
    figure->setGeometry(textLeft, 18, left + width - textLeft - 8, 32);
    caption->setGeometry(textLeft, 52, left + width - textLeft - 8, 20);
}

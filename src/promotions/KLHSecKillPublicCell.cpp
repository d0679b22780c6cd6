/*
 * Builds and lays out the parts every flash-sale row shares: the picture, a word-wrapped title of
 * at most two lines, the sale price, the struck-through list price and a rounded state button
 * sized to its title. Subclasses fill these through showGoods and change the button through
 * setButtonTitle, which lays the row out again. Subclasses place their own views after calling
 * layoutSubviews and use pictureBottom and textLeft as anchors. A button tap reaches the click
 * block with the row's index and the inverse of the selected flag.
 */
#include "promotions/KLHSecKillPublicCell.h"

#include "kit/DiscountLabel.h"
#include "kit/UIFontExtension.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "promotions/KLHSecKillProudctModel.h"

#include <QLabel>

namespace {
const QColor kAccent(244, 62, 121);
const QColor kGrey(134, 135, 136);
constexpr int kButtonHeight = 30;
constexpr int kButtonPadding = 10;
constexpr int kPriceGap = 20;
} // namespace

KLHSecKillPublicCell::KLHSecKillPublicCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(reuseIdentifier, parent), proImageView_(new ImageView(contentView())),
      proDescriptionLabel_(
          makeLabel(QStringLiteral("proDescriptionLabel"), UIFont::fontWithDevice(14), Qt::black)),
      realPriceLabel_(makeLabel(QStringLiteral("realPriceLabel"), UIFont::fontWithDevice(15), kAccent)),
      originalPriceLabel_(new DiscountLabel(contentView())), stateButton_(new Button(contentView()))
{
    // Wrapping lets heightForWidth return a height over several lines for layout to cap.
    proDescriptionLabel_->setWordWrap(true);
    originalPriceLabel_->setObjectName(QStringLiteral("originalPriceLabel"));
    originalPriceLabel_->setFont(UIFont::fontWithDevice(11));
    QPalette palette = originalPriceLabel_->palette();
    palette.setColor(QPalette::WindowText, kGrey);
    originalPriceLabel_->setPalette(palette);
    originalPriceLabel_->setLineColor(kGrey);
    // The strike line is drawn in the same grey as the text.
    originalPriceLabel_->setLineWidth(2);
    stateButton_->setObjectName(QStringLiteral("stateButton"));
    stateButton_->setFont(Font::boldSystemFontOfSize(15));
    stateButton_->setTitleColor(Qt::white);
    stateButton_->setBackgroundColor(kAccent);
    // A radius of 15, half the button's 30-point height, gives rounded ends.
    stateButton_->setCornerRadius(15);
    // The default title until a subclass sets one from its model.
    setButtonTitle(QStringLiteral("马上抢"));
    // Clicks go through observingStateButton, which adds the row's index and state.
    connect(stateButton_, &QAbstractButton::clicked, this, [this] { observingStateButton(); });
}

void KLHSecKillPublicCell::style(QLabel* label, const QString& objectName, const QFont& font,
                                 const QColor& colour)
{
    label->setObjectName(objectName);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void KLHSecKillPublicCell::showGoods(const KLHSecKillProudctModel& model)
{
    UIImageView::setUrlImg(proImageView_, model.goods_img);
    proDescriptionLabel_->setText(model.goods_title);
    realPriceLabel_->setText(QStringLiteral("¥%1").arg(model.goods_price));
    originalPriceLabel_->setText(QStringLiteral("¥%1").arg(model.goods_cost_price));
}

void KLHSecKillPublicCell::setButtonTitle(const QString& title)
{
    stateButton_->setText(title);
    layoutSubviews();
}

void KLHSecKillPublicCell::layoutSubviews()
{
    const int w = width();
    proImageView_->setGeometry(kMargin, kMargin, kPictureSize, kPictureSize);
    const int textWidth = w - textLeft() - kMargin;
    // A title that would need three lines is cut to the height of two line spacings.
    const int titleHeight = qMin(proDescriptionLabel_->heightForWidth(textWidth),
                                 2 * proDescriptionLabel_->fontMetrics().lineSpacing());
    // The clamp keeps the height at 0 if heightForWidth returns -1.
    proDescriptionLabel_->setGeometry(textLeft(), kMargin, textWidth, qMax(0, titleHeight));
    realPriceLabel_->adjustSize();
    // The sale price sits 20 below the title, so its height follows the title's line count.
    realPriceLabel_->move(textLeft(), proDescriptionLabel_->geometry().bottom() + 1 + kPriceGap);
    originalPriceLabel_->adjustSize();
    // The list price sits right of the sale price with the bottoms of both aligned.
    originalPriceLabel_->move(realPriceLabel_->geometry().right() + 1 + kMargin,
                              realPriceLabel_->geometry().bottom() + 1 - originalPriceLabel_->height());
    // A title 60 wide gives a 70-wide button, placed with its right edge at w−10 and its bottom at
    // the picture's bottom, 110.
    const int buttonWidth =
        stateButton_->fontMetrics().horizontalAdvance(stateButton_->text()) + kButtonPadding;
    stateButton_->setGeometry(w - kMargin - buttonWidth, pictureBottom() - kButtonHeight, buttonWidth,
                              kButtonHeight);
}

void KLHSecKillPublicCell::observingStateButton()
{
    // Without a block the tap is dropped; indexPath_ stays -1 until setIndexPath is called.
    if (buttonClickBlock_)
        buttonClickBlock_(indexPath_, !buttonSelected_);
}

/*
 * Builds the shake result overlay in its constructor, sized to its parent. It stacks a dimming
 * layer, the message, a white card with the good's picture and texts, the share control and the
 * close button. The layout runs top to bottom from fixed heights, and only the picture shrinks
 * when the parent is too short. The card's inner widgets let mouse events through, so taps on the
 * card land on shakeBg.
 */
#include "promotions/SecondShakeView.h"

#include "kit/UIViewKRLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"
#include "promotions/ShakeStyle.h"

#include <QLabel>
#include <algorithm>

namespace {
constexpr int kPicture = 260;
constexpr int kInset = 20;
constexpr int kInfoTop = 8;
constexpr int kInfoHeight = 44;
constexpr int kGap = 4;
// Below the picture in the card: title, price row and hint with their gaps, and the card's foot.
constexpr int kCardTextHeight = 8 + 40 + 6 + 26 + 4 + 20 + 16;
constexpr int kShareGap = 12;
constexpr int kShareHeight = 40;
constexpr int kBottomMargin = 12;
// Everything but the picture: 8+44+4+20+120+12+40+12 = 260, so a parent at least 520 tall shows
// the full 260 picture.
constexpr int kColumnHeight =
    kInfoTop + kInfoHeight + kGap + kInset + kCardTextHeight + kShareGap + kShareHeight + kBottomMargin;
} // namespace

SecondShakeView::SecondShakeView(QWidget* parent)
    : QWidget(parent), shakeBg_(new QWidget(this)), productImg_(new ImageView(shakeBg_)),
      productTitle_(new QLabel(shakeBg_)), costPrice_(new QLabel(shakeBg_)),
      price_(new OneLineLabel(shakeBg_)), rebates_(new OneLineLabel(shakeBg_)), shakeInfo_(new QLabel(this)),
      shareBtnView_(new QWidget(this)), closeBtn_(new Button(this))
{
    setObjectName(QStringLiteral("SecondShakeView"));
    // parent must not be null: the overlay takes its size from it.
    setGeometry(parent->rect());
    // The dimming stays put while the rest slides in.
    auto* dim = new QWidget(this);
    dim->setProperty("tag", UIView::kFixedSubviewTag);
    dim->setGeometry(rect());
    ShakeStyle::setBackground(dim, ShakeStyle::kDim);
    // Lowered beneath the siblings already created in the member initialisers, so it shades only
    // what lies under the overlay.
    dim->lower();
    // On a short screen the picture gives up height, so that the share button stays above the foot.
    const int picture = std::clamp(height() - kColumnHeight, 0, kPicture);
    const int cardWidth = picture + 2 * kInset;
    const int left = (width() - cardWidth) / 2;
    ShakeStyle::style(shakeInfo_, QStringLiteral("shakeInfo"), 16, Qt::white);
    shakeInfo_->setAlignment(Qt::AlignCenter);
    shakeInfo_->setWordWrap(true);
    shakeInfo_->setGeometry(left, kInfoTop, cardWidth, kInfoHeight);
    const int cardTop = kInfoTop + kInfoHeight + kGap;
    // The card holds the picture with kInset above it and the fixed text block below. Its width is
    // the picture plus kInset on each side.
    layoutCard(QRect(left, cardTop, cardWidth, kInset + picture + kCardTextHeight));

    shareBtnView_->setObjectName(QStringLiteral("shareBtnView"));
    // Set after layoutCard because it reads shakeBg's bottom; it is inset 50 from each side of the
    // card.
    shareBtnView_->setGeometry(left + 50, shakeBg_->geometry().bottom() + 1 + kShareGap, cardWidth - 100,
                               kShareHeight);
    ShakeStyle::setBackground(shareBtnView_, ShakeStyle::kAccent);
    UIView::setCornerRadius(shareBtnView_, kShareHeight / 2);
    auto* share = new QLabel(QStringLiteral("分享给好友"), shareBtnView_);
    ShakeStyle::style(share, QStringLiteral("shareTitle"), 16, Qt::white);
    share->setAlignment(Qt::AlignCenter);
    share->setGeometry(shareBtnView_->rect());
    // Taps on the text reach shareBtnView_, which the screen wires.
    share->setAttribute(Qt::WA_TransparentForMouseEvents);

    closeBtn_->setObjectName(QStringLiteral("closeButton"));
    closeBtn_->setText(QStringLiteral("✕"));
    closeBtn_->setTitleColor(ShakeStyle::kGrey);
    // The 30-pixel button sits 6 in from the card's top-right corner.
    closeBtn_->setGeometry(left + cardWidth - 36, cardTop + 6, 30, 30);
    connect(closeBtn_, &Button::clicked, this, [this] {
        // deleteLater, not delete, since this runs inside the overlay's own button's click
        // handler.
        hide();
        deleteLater();
    });
}

// The picture square at the top of the card, the texts below it at its width.
void SecondShakeView::layoutCard(const QRect& card)
{
    shakeBg_->setObjectName(QStringLiteral("shakeBg"));
    shakeBg_->setGeometry(card);
    ShakeStyle::setBackground(shakeBg_, Qt::white);
    UIView::setCornerRadius(shakeBg_, 10);
    const int picture = card.width() - 2 * kInset;
    productImg_->setObjectName(QStringLiteral("productImg"));
    productImg_->setGeometry(kInset, kInset, picture, picture);
    productImg_->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    int y = kInset + picture + 8;
    ShakeStyle::style(productTitle_, QStringLiteral("productTitle"), 14, ShakeStyle::kDark);
    productTitle_->setWordWrap(true);
    productTitle_->setGeometry(kInset, y, picture, 40);
    y += 40 + 6;
    const int priceWidth = picture / 2;
    ShakeStyle::style(price_, QStringLiteral("price"), 18, ShakeStyle::kAccent);
    price_->setGeometry(kInset, y, priceWidth, 26);
    ShakeStyle::style(rebates_, QStringLiteral("rebates"), 14, ShakeStyle::kAccent);
    rebates_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rebates_->setGeometry(kInset + priceWidth, y, picture - priceWidth, 26);
    for (OneLineLabel* label : {price_, rebates_})
        label->setAdjustsFontSizeToFitWidth(true);
    y += 26 + 4;
    ShakeStyle::style(costPrice_, QStringLiteral("costPrice"), 12, ShakeStyle::kGrey);
    // costPrice_ holds this fixed hint rather than a price.
    costPrice_->setText(QStringLiteral("点击卡片查看商品详情"));
    costPrice_->setGeometry(kInset, y, picture, 20);
    for (QWidget* view :
         {static_cast<QWidget*>(productImg_), static_cast<QWidget*>(productTitle_),
          static_cast<QWidget*>(costPrice_), static_cast<QWidget*>(price_), static_cast<QWidget*>(rebates_)})
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
}

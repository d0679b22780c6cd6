#include "promotions/SecondShakeView.h"

#include "kit/UIViewKRLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"
#include "promotions/ShakeStyle.h"

#include <QLabel>

namespace {
constexpr int kCardWidth = 300;
constexpr int kCardTop = 56;
constexpr int kPicture = 260;
constexpr int kInset = 20;
} // namespace

SecondShakeView::SecondShakeView(QWidget* parent)
    : QWidget(parent), shakeBg_(new QWidget(this)), productImg_(new ImageView(shakeBg_)),
      productTitle_(new QLabel(shakeBg_)), costPrice_(new QLabel(shakeBg_)),
      price_(new OneLineLabel(shakeBg_)), rebates_(new OneLineLabel(shakeBg_)), shakeInfo_(new QLabel(this)),
      shareBtnView_(new QWidget(this)), closeBtn_(new Button(this))
{
    setObjectName(QStringLiteral("SecondShakeView"));
    setGeometry(parent->rect());
    // The dimming stays put while the rest slides in.
    auto* dim = new QWidget(this);
    dim->setProperty("tag", UIView::kFixedSubviewTag);
    dim->setGeometry(rect());
    ShakeStyle::setBackground(dim, ShakeStyle::kDim);
    dim->lower();

    const int left = (width() - kCardWidth) / 2;
    ShakeStyle::style(shakeInfo_, QStringLiteral("shakeInfo"), 16, Qt::white);
    shakeInfo_->setAlignment(Qt::AlignCenter);
    shakeInfo_->setWordWrap(true);
    shakeInfo_->setGeometry(left, 8, kCardWidth, 44);

    shakeBg_->setObjectName(QStringLiteral("shakeBg"));
    shakeBg_->setGeometry(left, kCardTop, kCardWidth, 400);
    ShakeStyle::setBackground(shakeBg_, Qt::white);
    UIView::setCornerRadius(shakeBg_, 10);
    productImg_->setObjectName(QStringLiteral("productImg"));
    productImg_->setGeometry(kInset, kInset, kPicture, kPicture);
    productImg_->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    ShakeStyle::style(productTitle_, QStringLiteral("productTitle"), 14, ShakeStyle::kDark);
    productTitle_->setWordWrap(true);
    productTitle_->setGeometry(kInset, 288, kPicture, 40);
    ShakeStyle::style(price_, QStringLiteral("price"), 18, ShakeStyle::kAccent);
    price_->setGeometry(kInset, 334, 130, 26);
    ShakeStyle::style(rebates_, QStringLiteral("rebates"), 14, ShakeStyle::kAccent);
    rebates_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rebates_->setGeometry(kInset + 130, 334, kPicture - 130, 26);
    for (OneLineLabel* label : {price_, rebates_})
        label->setAdjustsFontSizeToFitWidth(true);
    ShakeStyle::style(costPrice_, QStringLiteral("costPrice"), 12, ShakeStyle::kGrey);
    costPrice_->setText(QStringLiteral("点击卡片查看商品详情"));
    costPrice_->setGeometry(kInset, 364, kPicture, 20);
    for (QWidget* view :
         {static_cast<QWidget*>(productImg_), static_cast<QWidget*>(productTitle_),
          static_cast<QWidget*>(costPrice_), static_cast<QWidget*>(price_), static_cast<QWidget*>(rebates_)})
        view->setAttribute(Qt::WA_TransparentForMouseEvents);

    shareBtnView_->setObjectName(QStringLiteral("shareBtnView"));
    shareBtnView_->setGeometry(left + 50, kCardTop + 412, kCardWidth - 100, 40);
    ShakeStyle::setBackground(shareBtnView_, ShakeStyle::kAccent);
    UIView::setCornerRadius(shareBtnView_, 20);
    auto* share = new QLabel(QStringLiteral("分享给好友"), shareBtnView_);
    ShakeStyle::style(share, QStringLiteral("shareTitle"), 16, Qt::white);
    share->setAlignment(Qt::AlignCenter);
    share->setGeometry(shareBtnView_->rect());
    share->setAttribute(Qt::WA_TransparentForMouseEvents);

    closeBtn_->setObjectName(QStringLiteral("closeButton"));
    closeBtn_->setText(QStringLiteral("✕"));
    closeBtn_->setTitleColor(ShakeStyle::kGrey);
    closeBtn_->setGeometry(left + kCardWidth - 36, kCardTop + 6, 30, 30);
    connect(closeBtn_, &Button::clicked, this, [this] {
        hide();
        deleteLater();
    });
}

/*
 * Builds the flash-sale row that adds, on top of the shared row, a rebate beside the list price, a
 * coupon price line and a rounded progress bar with the sold count written over it. setModel fills
 * the shared views through showGoods, fills the extra ones and recolours the state button when
 * SecKillRules says the good is sold out. layoutSubviews first lets the base class place the
 * shared views, then lays the bar and the coupon line along the picture's bottom and lifts the
 * prices if the coupon line would overlap them. paintEvent draws a one-point grey separator along
 * the bottom.
 */
#include "promotions/KLHSecKillBeginCell.h"

#include "catalogue/CouponRule.h"
#include "kit/BarLabel.h"
#include "kit/CustomProgress.h"
#include "kit/DiscountLabel.h"
#include "kit/UIColorHex.h"
#include "kit/ViewLayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "promotions/SecKillRules.h"

#include <QLabel>
#include <QPainter>

namespace {
const QColor kAccent(244, 62, 121);
const QColor kPaleAccent(246, 160, 190);
constexpr int kBarHeight = 15;
constexpr int kBarGap = 20;
constexpr int kMaxPercent = 100;
} // namespace

KLHSecKillBeginCell::KLHSecKillBeginCell(QWidget* parent)
    : KLHSecKillPublicCell(kReuseIdentifier, parent),
      rebateLabel_(makeLabel(QStringLiteral("rebateLabel"), Font::systemFontOfSize(14), kAccent)),
      progressView_(new CustomProgress(contentView())),
      soldCountLabel_(
          makeLabel<BarLabel>(QStringLiteral("soldCountLabel"), Font::systemFontOfSize(12), Qt::white)),
      couponLabel_(makeLabel(QStringLiteral("couponLabel"), Font::systemFontOfSize(12), kAccent))
{
    realPriceLabel()->setFont(Font::systemFontOfSize(15));
    QPalette palette = realPriceLabel()->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    realPriceLabel()->setPalette(palette);
    progressView_->setObjectName(QStringLiteral("progressView"));
    // The bar's own percent text is hidden; the sold count drawn over the bar takes its place.
    progressView_->presentlab()->hide();
    progressView_->setBarColors(kPaleAccent, kAccent);
    // model.jindu is set against a maximum of 100.
    progressView_->setMaxValue(kMaxPercent);
    if (ViewLayer* layer = ViewLayer::of(progressView_)) {
        // A radius of half the 15-point height, 7.5, rounds the ends of the bar.
        layer->setCornerRadius(kBarHeight / 2.0);
        layer->setBorderColor(UIColor::colorWithHexString(QStringLiteral("eeeeee")));
        layer->setBorderWidth(1);
    }
    // The sold-count text shares the bar's frame, and raising it keeps it drawn above the bar.
    soldCountLabel_->raise();
}

void KLHSecKillBeginCell::setModel(const KLHSecKillProudctModel& model)
{
    model_ = model;
    showGoods(model);
    // With the flag set, a tap reports notSelected as false.
    setButtonSelected(true);
    // Sold-out is judged from model.str, the same text that becomes the button's title.
    const bool soldOut = SecKillRules::isSoldOut(model.str);
    stateButton()->setBackgroundColor(soldOut ? UIColor::colorWithHexString(QStringLiteral("eeeeee"))
                                              : kAccent);
    stateButton()->setTitleColor(soldOut ? QColor(0x99, 0x99, 0x99) : QColor(Qt::white));
    stateButton()->setEnabled(!soldOut);
    rebateLabel_->setText(QStringLiteral("再返%1").arg(model.fcommission));
    soldCountLabel_->setText(QStringLiteral("已抢%1件").arg(model.goods_sales));
    // An empty or non-numeric jindu gives 0.
    progressView_->setPresent(model.jindu.toInt());
    // Without a coupon, the line is emptied so a reused cell shows nothing from its last model.
    couponLabel_->setText(hasCoupon(model.yhq_price) ? QStringLiteral("券后价:%1").arg(model.qh_money)
                                                     : QString());
    // Setting the title runs layout again, so the button's width follows the new text.
    setButtonTitle(model.str);
}

void KLHSecKillBeginCell::layoutSubviews()
{
    KLHSecKillPublicCell::layoutSubviews();
    const QRect button = stateButton()->geometry();
    // The bar runs from the text column to 20 short of the button, and never below 0. At textLeft
    // 120 with the button at x 285, it is 145 wide.
    const int barWidth = qMax(0, button.left() - kBarGap - textLeft());
    // The bar's bottom lines up with the picture's bottom at 110, so its top is at 95.
    progressView_->setGeometry(textLeft(), pictureBottom() - kBarHeight, barWidth, kBarHeight);
    soldCountLabel_->setGeometry(progressView_->geometry());
    const int couponHeight = couponLabel_->sizeHint().height();
    // The coupon line sits directly above the bar.
    couponLabel_->setGeometry(textLeft(), progressView_->y() - couponHeight, barWidth, couponHeight);
    liftPricesAbove(couponLabel_->y());
    const QRect listPrice = originalPriceLabel()->geometry();
    rebateLabel_->adjustSize();
    // The rebate sits right of the list price with its bottom on the sale price's bottom, and is
    // no wider than the button.
    rebateLabel_->setGeometry(listPrice.right() + 1 + kMargin,
                              realPriceLabel()->geometry().bottom() + 1 - rebateLabel_->height(),
                              qMin(rebateLabel_->width(), button.width()), rebateLabel_->height());
}

// Under a two-line title the prices would run into the coupon text: they rise to end above it.
void KLHSecKillBeginCell::liftPricesAbove(int top)
{
    // If the sale price ends at 85 and the coupon line starts at 80, the overlap is 5 and both
    // prices move up by 5.
    const int overlap = realPriceLabel()->geometry().bottom() + 1 - top;
    if (overlap <= 0)
        return;
    for (QWidget* price :
         {static_cast<QWidget*>(realPriceLabel()), static_cast<QWidget*>(originalPriceLabel())})
        price->move(price->x(), price->y() - overlap);
}

void KLHSecKillBeginCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A one-point separator along the bottom edge.
    painter.fillRect(0, height() - 1, width(), 1, UIColor::colorWithHexString(QStringLiteral("eeeeee")));
}

/*
 * Builds a rebate goods cell once and refills it for each good. The constructor makes, in order,
 * the picture, the coupon badge over its top-right corner, the title with its marketplace badge,
 * price, rebate and like button, and a centred countdown overlay, then lays the border overlays
 * last. setModel fills every part from an XYRebatesModel; each fill step sets the marketplace
 * badge, coupon and countdown both on and off, so a cell filled again keeps nothing of the good
 * before.
 */
#include "catalogue/XYHRebatesCell.h"

#include "catalogue/CouponRule.h"
#include "catalogue/GoodsLikeToggle.h"
#include "catalogue/XYRebatesModel.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/BorderOverlay.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LikeButton.h"
#include "platform/ui/OneLineLabel.h"
#include "service/ServerSettings.h"
#include "service/TextNumbers.h"
#include "service/Times.h"

#include <QFontMetricsF>
#include <QtMath>
#include <algorithm>

namespace {
const QColor kBorder(242, 242, 242);
const QColor kAccent(244, 62, 121);
const QString kTmall = QStringLiteral("2");
const QString kJd = QStringLiteral("3");
// Leaves room for the marketplace badge at the start of the title.
const QString kBadgeIndent = QStringLiteral("     ");
// Between the badge and the title's first character.
constexpr int kBadgeGap = 3;
constexpr int kOverlaySide = 110;

enum class Fit { Truncate, Shrink };

// Fit::Shrink, the default, turns on font shrinking to fit the width; the title and the
// starting-soon text use Truncate and keep their size.
OneLineLabel* label(QWidget* parent, const QRect& frame, qreal fontSize, const QColor& color,
                    Qt::Alignment alignment, const QString& name, Fit fit = Fit::Shrink)
{
    auto* made = new OneLineLabel(parent);
    made->setObjectName(name);
    made->setGeometry(frame);
    made->setFont(Font::systemFontOfSize(fontSize));
    made->setAlignment(alignment | Qt::AlignVCenter);
    made->setAdjustsFontSizeToFitWidth(fit == Fit::Shrink);
    QPalette colours = made->palette();
    colours.setColor(QPalette::WindowText, color);
    made->setPalette(colours);
    return made;
}

QString twoDecimals(const QString& number)
{
    // Always two decimals: "3.5" shows as 3.50.
    return QString::number(TextNumbers::doubleValue(number), 'f', 2);
}

// The empty text when the service set none.
QString customUnit()
{
    return UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kCustomUnit);
}
} // namespace

XYHRebatesCell::XYHRebatesCell(const QRect& frame, QWidget* parent) : CollectionViewCell(frame, parent)
{
    setObjectName(QStringLiteral("XYHRebatesCell"));
    setReuseIdentifier(kReuseIdentifier);
    buildImage(frame.width());
    buildCoupon();
    buildTexts(frame.width());
    buildCountdown();
    // Last, so that they lie over everything else.
    new BorderOverlay(imgView_, kBorder);
    new BorderOverlay(contentView(), kBorder);
}

void XYHRebatesCell::buildImage(int width)
{
    imgView_ = new ImageView(contentView());
    imgView_->setObjectName(QStringLiteral("imgView"));
    // One point in for the border and 10 points taller than wide: a 170-wide cell gives a 168 ×
    // 180 picture ending at 180.
    imgView_->setGeometry(1, 1, width - 2, width + 10);
}

void XYHRebatesCell::buildCoupon()
{
    quanInfoImg_ = new ImageView(ImageLibrary::named(QStringLiteral("voucher_bg")), imgView_);
    quanInfoImg_->setObjectName(QStringLiteral("quanInfoImg"));
    // 50 × 26 at the picture's top-right corner, 2 points down.
    quanInfoImg_->setGeometry(imgView_->width() - 50, 2, 50, 26);
    // Shown once a good with a coupon is filled in.
    quanInfoImg_->hide();
    quanInfoLabel1_ = label(quanInfoImg_, QRect(2, 1, 44, 11), 11, Qt::white, Qt::AlignHCenter,
                            QStringLiteral("quanInfoLabel1"));
    quanInfoLabel1_->setText(kCouponCaption);
    quanInfoLabel2_ = label(quanInfoImg_, QRect(0, 12, 50, 11), 11, Qt::white, Qt::AlignHCenter,
                            QStringLiteral("quanInfoLabel2"));
}

void XYHRebatesCell::buildTexts(int width)
{
    // bottom() + 1 is the first row below the picture, so on that 170-wide cell the title starts
    // at 185.
    const int titleTop = imgView_->geometry().bottom() + 1 + 4;
    goodsTitle_ = label(contentView(), QRect(3, titleTop, width - 3, 20), 14, Qt::black, Qt::AlignLeft,
                        QStringLiteral("goodsTitle"), Fit::Truncate);
    shopImgView_ = new ImageView(goodsTitle_);
    shopImgView_->setObjectName(QStringLiteral("shopImgView"));
    shopImgView_->setGeometry(0, 5, 18, 10);
    // The font's spaces may be narrower than the badge they make room for.
    const qreal indent = QFontMetricsF(goodsTitle_->font()).horizontalAdvance(kBadgeIndent);
    // The badge ends at 18, plus the 3-point gap gives 21; if the five spaces advance 17.5, the
    // title gets a left margin of 21 - 17 = 4, and never less than 0.
    badgeClearance_ = std::max(0, shopImgView_->geometry().right() + 1 + kBadgeGap - qFloor(indent));

    const int line = titleTop + 20;
    price_ =
        label(contentView(), QRect(3, line, 50, 20), 14, Qt::black, Qt::AlignLeft, QStringLiteral("price"));
    auto* fan = new ImageView(ImageLibrary::named(QStringLiteral("fan")), contentView());
    fan->setObjectName(QStringLiteral("fan"));
    // Each piece starts 2 points after the last: the price ends at 53, so the icon sits at 55 and
    // the rebate at 71.
    fan->setGeometry(price_->geometry().right() + 1 + 2, line + 3, 14, 14);
    rebates_ = label(contentView(), QRect(fan->geometry().right() + 1 + 2, line, 50, 21), 13, kAccent,
                     Qt::AlignLeft, QStringLiteral("rebates"));

    likeBtn_ = new LikeButton(contentView());
    // 24 points in from the right edge, level with the price line.
    likeBtn_->setGeometry(contentView()->width() - 24, line + 3, 17, 15);
    likeToggle_ = new GoodsLikeToggle(likeBtn_);
}

void XYHRebatesCell::buildCountdown()
{
    djsView_ = new QWidget(imgView_);
    djsView_->setObjectName(QStringLiteral("djsView"));
    // Centred on the picture: on 168 × 180 it sits at (29, 35).
    djsView_->setGeometry((imgView_->width() - kOverlaySide) / 2, (imgView_->height() - kOverlaySide) / 2,
                          kOverlaySide, kOverlaySide);
    djsView_->hide();
    auto* circle = new ImageView(ImageLibrary::named(QStringLiteral("circular")), djsView_);
    circle->setGeometry(0, 0, kOverlaySide, kOverlaySide);
    auto* soon = label(circle, QRect(0, 20, kOverlaySide, 28), 15, Qt::white, Qt::AlignHCenter,
                       QStringLiteral("startingSoon"), Fit::Truncate);
    soon->setText(kStartingSoonText);
    auto* rule = new QWidget(circle);
    // A 65-wide line at x 22 and y 51, 3 below the starting-soon text; the start time begins 3
    // below the line, at 55.
    rule->setGeometry((kOverlaySide - 65) / 2, soon->geometry().bottom() + 1 + 3, 65, 1);
    // Without autofill the Window colour would not be painted and the line would not show.
    rule->setAutoFillBackground(true);
    QPalette white = rule->palette();
    white.setColor(QPalette::Window, Qt::white);
    rule->setPalette(white);
    startTime_ = label(circle, QRect(0, rule->geometry().bottom() + 1 + 3, kOverlaySide, 23), 13, Qt::white,
                       Qt::AlignHCenter, QStringLiteral("startTime"));
}

void XYHRebatesCell::setModel(const XYRebatesModel& model)
{
    UIImageView::setUrlImg(imgView_, model.goods_img);
    fillShop(model);
    fillCoupon(model.yhq_price);
    price_->setText(QStringLiteral("￥") + twoDecimals(model.goods_price));
    rebates_->setText(twoDecimals(model.fcommission) + customUnit());
    // Any nonzero is_mylike counts as liked.
    likeToggle_->show(model.id, model.is_mylike != 0);
    fillStart(model);
}

// Any marketplace but Tmall and JD shows the plain title without a badge.
void XYHRebatesCell::fillShop(const XYRebatesModel& model)
{
    // shop_id is compared as text, "2" for Tmall and "3" for JD.
    const bool badged = model.shop_id == kTmall || model.shop_id == kJd;
    shopImgView_->setImage(
        badged ? ImageLibrary::named(model.shop_id == kTmall ? QStringLiteral("Tmall") : QStringLiteral("JD"))
               : QPixmap());
    goodsTitle_->setText(badged ? kBadgeIndent + model.goods_title : model.goods_title);
    // The margin covers what the spaces leave short of the badge; without a badge both go, so a
    // refill leaves no gap.
    goodsTitle_->setContentsMargins(badged ? badgeClearance_ : 0, 0, 0, 0);
}

// "12.50" shows as 12元: the whole-number part before the first ".".
void XYHRebatesCell::fillCoupon(const QString& yhq_price)
{
    const bool coupon = hasCoupon(yhq_price);
    quanInfoImg_->setVisible(coupon);
    // section() keeps what comes before the first ".", without rounding: "12.99" shows 12元 and "8"
    // stays 8元.
    quanInfoLabel2_->setText(coupon ? yhq_price.section(QLatin1Char('.'), 0, 0) + QStringLiteral("元")
                                    : QString());
}

// A good whose start is this second or later shows its start text and cannot be liked yet.
void XYHRebatesCell::fillStart(const XYRebatesModel& model)
{
    const bool upcoming =
        TextNumbers::integerValue(model.start_time) >= TextNumbers::integerValue(Times::GetNowTimes());
    djsView_->setVisible(upcoming);
    startTime_->setText(upcoming ? model.djs_time : QString());
    likeBtn_->setEnabled(!upcoming);
}

/*
 * Builds and lays out the text part of the goods detail head: a word-wrapped title, a bordered box
 * of six one-line labels in two columns, and a tappable coupon row. The constructor builds the
 * children, then sets an empty model so every label shows its fallback text before any goods
 * arrive. setModel fills the texts and lays out again; layoutSubviews stacks title, price box and
 * coupon row from the top and sets the widget's own height to end at the coupon row, which the
 * head view then reads to size itself.
 */
#include "catalogue/KLProductDetailHeaderSubview.h"

#include "catalogue/KLProductDetailModel.h"
#include "kit/DiscountLabel.h"
#include "kit/UIColorHex.h"
#include "kit/UIFontExtension.h"
#include "kit/UIViewClick.h"
#include "platform/ui/BorderOverlay.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace {
const QColor kAccent(244, 62, 121);
constexpr int kMargin = 10;
constexpr int kTitleTop = 15;
constexpr int kRowGap = 10;
// Of the window's height.
constexpr qreal kPriceBoxShare = 0.15;

QColor hex(const char* text)
{
    return UIColor::colorWithHexString(QString::fromLatin1(text));
}

// One line that ends in "…" when the text is too long for it.
template <typename Label = OneLineLabel>
Label* makeLabel(QWidget* parent, const QString& name, qreal fontSize, Qt::Alignment alignment,
                 const QColor& colour = {})
{
    // Label defaults to OneLineLabel; the title is made as a plain QLabel so that it can wrap.
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setFont(UIFont::fontWithDevice(fontSize));
    // AlignTop keeps each text at the top of its frame, which placeOnBaseline counts on when it
    // takes y plus ascent as the baseline.
    label->setAlignment(alignment | Qt::AlignTop);
    // With no colour given, the label keeps its palette's text colour, as the title and coupon
    // text do.
    if (colour.isValid()) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, colour);
        label->setPalette(colours);
    }
    return label;
}

ImageView* makeIcon(QWidget* parent, const QString& name)
{
    auto* icon = new ImageView(ImageLibrary::named(name), parent);
    icon->setObjectName(name);
    return icon;
}

// What the goods lack reads as it does before any goods are set.
QString filled(const QString& format, const QString& value, const QString& fallback)
{
    // An empty goods_price with "￥%1" and "0.00" gives "￥0.00"; "12.5" gives "￥12.5".
    return format.arg(value.isEmpty() ? fallback : value);
}

int lineHeight(const QLabel* label)
{
    return label->fontMetrics().height();
}

int bottomOf(const QWidget* view)
{
    return view->y() + view->height();
}

// Texts of different sizes side by side stand on one line.
void placeOnBaseline(QLabel* label, const QLabel* neighbour, int x, int width)
{
    // A neighbour at y 10 with ascent 15 puts the baseline at 25; a label with ascent 12 then
    // starts at y 13.
    const int baseline = neighbour->y() + neighbour->fontMetrics().ascent();
    label->setGeometry(x, baseline - label->fontMetrics().ascent(), width, lineHeight(label));
}

void centreVertically(ImageView* icon, int x, int rowHeight)
{
    const QSize size = icon->image().deviceIndependentSize().toSize();
    // Integer halving: a 20-high icon in a 49-high row starts at y 14.
    icon->setGeometry(x, (rowHeight - size.height()) / 2, size.width(), size.height());
}
} // namespace

KLProductDetailHeaderSubview::KLProductDetailHeaderSubview(QWidget* parent)
    : QWidget(parent),
      proTitleLabel_(makeLabel<QLabel>(this, QStringLiteral("proTitleLabel"), 16, Qt::AlignLeft)),
      priceView_(new QWidget(this)), couponView_(new QWidget(this))
{
    setObjectName(QStringLiteral("headerSubview"));
    // Word wrap makes heightForWidth report the wrapped height that layoutSubviews gives the
    // title.
    proTitleLabel_->setWordWrap(true);
    buildPriceView();
    buildCouponView();
    // The 1-point lines around the whole part and around the price box.
    new BorderOverlay(priceView_, hex("eeeeee"));
    new BorderOverlay(this, hex("eeeeee"));
    // Starts the coupon row on its "暂无优惠券" text.
    setCouponDes({});
    // The empty model also runs the first layout through setModel.
    setModel(KLProductDetailModel());
}

void KLProductDetailHeaderSubview::buildPriceView()
{
    priceView_->setObjectName(QStringLiteral("priceView"));
    const QColor grey = hex("999999");
    priceLabel_ = makeLabel(priceView_, QStringLiteral("priceLabel"), 14, Qt::AlignRight, kAccent);
    orgLabel_ = makeLabel<DiscountLabel>(priceView_, QStringLiteral("orgLabel"), 12, Qt::AlignLeft, grey);
    orgLabel_->setLineColor(grey);
    orgLabel_->setLineWidth(1);
    payLabel_ = makeLabel(priceView_, QStringLiteral("payLabel"), 14, Qt::AlignRight, grey);
    rebateLabel_ = makeLabel(priceView_, QStringLiteral("rebateLabel"), 14, Qt::AlignLeft, kAccent);
    soldLabel_ = makeLabel(priceView_, QStringLiteral("soldLabel"), 14, Qt::AlignLeft, grey);
    areaLabel_ = makeLabel(priceView_, QStringLiteral("areaLabel"), 14, Qt::AlignRight, grey);
}

void KLProductDetailHeaderSubview::buildCouponView()
{
    couponView_->setObjectName(QStringLiteral("couponView"));
    couponImageView_ = makeIcon(couponView_, QStringLiteral("productdetail_coupon"));
    couponTitleLabel_ = makeLabel(couponView_, QStringLiteral("couponTitleLabel"), 14, Qt::AlignLeft);
    rightIconImageView_ = makeIcon(couponView_, QStringLiteral("productdetail_right"));
    // The block is read at tap time, so setBlock may come later; with none set, a tap does
    // nothing.
    UIView::addJXTouch(couponView_, [this] {
        if (block_)
            block_();
    });
}

void KLProductDetailHeaderSubview::setModel(const KLProductDetailModel& model)
{
    proTitleLabel_->setText(model.goods_title);
    priceLabel_->setText(filled(QStringLiteral("￥%1"), model.goods_price, QStringLiteral("0.00")));
    orgLabel_->setText(filled(QStringLiteral("￥%1"), model.goods_cost_price, QStringLiteral("0.00")));
    payLabel_->setText(filled(QStringLiteral("支付%1元"), model.goods_price, QStringLiteral("0")));
    rebateLabel_->setText(filled(QStringLiteral("券抵%1元"), model.yhq_price, QStringLiteral("0")));
    soldLabel_->setText(filled(QStringLiteral("已抢%1件"), model.goods_sales, QStringLiteral("0")));
    // The area has no fallback, so goods without one show an empty label.
    areaLabel_->setText(model.area);
    layoutSubviews();
}

void KLProductDetailHeaderSubview::setCouponDes(const QString& couponDes)
{
    // No new layout: the row's height is fixed and the label's frame does not depend on its text.
    couponTitleLabel_->setText(couponDes.isEmpty() ? QStringLiteral("暂无优惠券") : couponDes);
}

void KLProductDetailHeaderSubview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only width changes lay out again; layoutSubviews ends by resizing the height, and this check
    // keeps that resize from starting another layout.
    if (event->oldSize().width() != width())
        layoutSubviews();
}

void KLProductDetailHeaderSubview::layoutSubviews()
{
    const int textWidth = width() - 2 * kMargin;
    proTitleLabel_->setGeometry(kMargin, kTitleTop, textWidth,
                                std::max(0, proTitleLabel_->heightForWidth(textWidth)));
    // The gap below the title is the same as the one above it.
    priceView_->setGeometry(0, bottomOf(proTitleLabel_) + kTitleTop, width(), priceViewHeight());
    layoutPriceView();
    couponView_->setGeometry(0, bottomOf(priceView_), width(), kCouponRowHeight);
    layoutCouponView();
    resize(width(), bottomOf(couponView_));
}

// Its share of the screen's height, but on a short screen never so low that its rows overlap.
int KLProductDetailHeaderSubview::priceViewHeight() const
{
    const int rows = lineHeight(priceLabel_) + lineHeight(payLabel_) + lineHeight(soldLabel_);
    // On a 667-high screen the share is 100; with three 17-high rows the floor is 51+30 = 81, so
    // 100 wins. On a 480-high screen the share is 72 and 81 wins.
    return std::max(qRound(Window::screenSize().height() * kPriceBoxShare), rows + 3 * kRowGap);
}

// Two columns with a gap of the margin between them: the left one's texts end at the gap, the right
// one's start after it, so each row reads as one line in the middle.
void KLProductDetailHeaderSubview::layoutPriceView()
{
    // At width 375: column (375-30)/2 = 172 and right 375-10-172 = 193, so the left column ends at
    // 182 and the gap is 11, the odd pixel going into it.
    const int column = (priceView_->width() - 3 * kMargin) / 2;
    const int right = priceView_->width() - kMargin - column;
    priceLabel_->setGeometry(kMargin, kRowGap, column, lineHeight(priceLabel_));
    // Struck through only as far as its text goes.
    placeOnBaseline(orgLabel_, priceLabel_, right, std::min(column, orgLabel_->sizeHint().width()));
    payLabel_->setGeometry(kMargin, bottomOf(priceLabel_) + kRowGap, column, lineHeight(payLabel_));
    placeOnBaseline(rebateLabel_, payLabel_, right, column);
    // The sold row is pinned to the box's bottom, so any extra height of the box falls between the
    // pay and sold rows.
    soldLabel_->setGeometry(kMargin, priceView_->height() - kRowGap - lineHeight(soldLabel_), column,
                            lineHeight(soldLabel_));
    placeOnBaseline(areaLabel_, soldLabel_, right, column);
}

void KLProductDetailHeaderSubview::layoutCouponView()
{
    centreVertically(couponImageView_, kMargin, kCouponRowHeight);
    const int arrowWidth = rightIconImageView_->image().deviceIndependentSize().toSize().width();
    // The arrow's right edge stands a margin in from the row's right edge.
    centreVertically(rightIconImageView_, couponView_->width() - kMargin - arrowWidth, kCouponRowHeight);
    const int textLeft = couponImageView_->x() + couponImageView_->width() + kMargin;
    // The text fills the space between the coupon icon and the arrow, with a margin on each side,
    // and is centred in the row's height.
    couponTitleLabel_->setGeometry(textLeft, (kCouponRowHeight - lineHeight(couponTitleLabel_)) / 2,
                                   rightIconImageView_->x() - kMargin - textLeft,
                                   lineHeight(couponTitleLabel_));
}

/*
 * Builds an order card's views in code and finishes them in awakeFromNib, which loadFromNib always
 * calls. awakeFromNib puts the state label inside the badge image and starts the picture's fade.
 * setModel sets every text, picks the rebate text through the rebate-text rule, and lays the card
 * out again. layoutSubviews places every view at fixed offsets, widths taken from the card's
 * width, with the picture on the left and the texts to its right.
 */
#include "earnings/OrderListCell.h"

#include "earnings/OrderModel.h"
#include "earnings/OrderRebateText.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"
#include "service/ServerSettings.h"
#include "service/Times.h"

namespace {
const QColor kAccent(244, 62, 121);
const QColor kDark(51, 51, 51);
const QColor kGrey(153, 153, 153);
constexpr int kInset = 10;
constexpr int kPictureSide = 90;
// The text column starts right of the picture, with an inset on each side: 10 + 90 + 10 = 110.
constexpr int kTextLeft = kInset * 2 + kPictureSide;
constexpr int kBadgeWidth = 35;
constexpr int kBadgeHeight = 14;
// The separator sits below both the picture and the rebate line, each of which ends 100 down.
constexpr int kLineTop = 112;

// Changes only the text role of the label's own palette and leaves its other colours as they were.
void colour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A plain fill from the palette: a style sheet would put every label of the card through the style
// sheet engine as the card is built, which a card built while screens slide cannot afford.
void fill(QWidget* view, const QColor& colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}
} // namespace

OrderListCell* OrderListCell::loadFromNib(QWidget* parent)
{
    // The constructor is private, so this is the one way to make a card, and every card made this
    // way is already awake.
    auto* cell = new OrderListCell(parent);
    cell->awakeFromNib();
    return cell;
}

OrderListCell::OrderListCell(QWidget* parent)
    : TableViewCell(QStringLiteral("Cell"), parent), productImg_(new ImageView(contentView())),
      title_(new QLabel(contentView())), status_(new ImageView(contentView())),
      line_(new QWidget(contentView())), fade_(new ClockAnimation(this))
{
    fill(contentView(), Qt::white);
    productImg_->setObjectName(QStringLiteral("productImg"));
    productImg_->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    title_->setObjectName(QStringLiteral("title"));
    title_->setFont(Font::systemFontOfSize(14));
    title_->setWordWrap(true);
    title_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colour(title_, kDark);
    shopName_ = makeLabel(QStringLiteral("shopName"), 12, kGrey);
    rebates_ = makeLabel(QStringLiteral("rebates"), 13, kDark);
    // Rich text, because the rebate rule hands over its text as HTML.
    rebates_->setTextFormat(Qt::RichText);
    status_->setObjectName(QStringLiteral("status"));
    orderNum_ = makeLabel(QStringLiteral("orderNum"), 12, kDark);
    detailDate_ = makeLabel(QStringLiteral("detailDate"), 12, kGrey);
    fill(line_, QColor(0xee, 0xee, 0xee));
    // This label starts on the content view; awakeFromNib moves it into the badge.
    daozhangInfo_ = makeLabel(QStringLiteral("daozhangInfo"), 14, kAccent);
}

OneLineLabel* OrderListCell::makeLabel(const QString& objectName, qreal fontSize, const QColor& textColour)
{
    auto* label = new OneLineLabel(contentView());
    label->setObjectName(objectName);
    label->setFont(Font::systemFontOfSize(fontSize));
    label->setAdjustsFontSizeToFitWidth(true);
    colour(label, textColour);
    return label;
}

void OrderListCell::awakeFromNib()
{
    TableViewCell::awakeFromNib();
    status_->setImage(ImageLibrary::named(kBadgeImage));
    // Reparented into the badge, so its 35 × 14 box and centring follow the badge wherever
    // layoutSubviews puts it.
    daozhangInfo_->setParent(status_);
    daozhangInfo_->setGeometry(0, 0, kBadgeWidth, kBadgeHeight);
    daozhangInfo_->setAlignment(Qt::AlignCenter);
    daozhangInfo_->raise();
    // The picture starts fully transparent, and the linear 900 ms animation raises its alpha with
    // progress from 0 to 1. This runs in awakeFromNib, once per card, so a reused card shows its
    // new picture without a fade.
    productImg_->setAlpha(0);
    fade_->start(kFadeInMs, ClockAnimation::Curve::Linear,
                 [this](qreal progress) { productImg_->setAlpha(progress); });
}

// A state without a rebate text of its own shows none, not the text of the order shown before.
void OrderListCell::prepareForReuse()
{
    rebates_->clear();
}

void OrderListCell::setModel(const OrderModel& model)
{
    // createDate holds seconds since 1970 as a text; Times turns it into the shown date.
    detailDate_->setText(Times::getTimeStr(model.createDate));
    UIImageView::setUrlImg(productImg_, model.goods_img);
    shopName_->setText(model.ads_name);
    // The badge shows the service's state wording exactly as it came.
    daozhangInfo_->setText(model.is_daozhang);
    const std::optional<OrderRebateText> rebate =
        OrderRebateText::of(model.is_daozhang, model.returnfb,
                            UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kCustomUnit));
    // When the rule gives nothing, the label is left untouched. It is empty only because
    // prepareForReuse cleared it, so a second setModel on the same card without reuse keeps the
    // earlier text.
    if (rebate)
        rebates_->setText(rebate->html());
    title_->setText(model.goodsInfo);
    orderNum_->setText(QStringLiteral("订单号：%1").arg(model.orderId));
    // Laid out at once, so a card filled before any resize still has its views in place.
    layoutSubviews();
}

void OrderListCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const int width = contentView()->width();
    // For a card 375 wide: 375 − 110 − 10 = 255.
    const int textWidth = width - kTextLeft - kInset;
    productImg_->setGeometry(kInset, kInset, kPictureSide, kPictureSide);
    title_->setGeometry(kTextLeft, kInset, textWidth, 40);
    // The store name stops a badge width and an inset short of the column's end, which leaves room
    // for the badge beside it. With 255 it is 210 wide and ends at 320, while the badge starts at
    // 375 − 10 − 35 = 330.
    shopName_->setGeometry(kTextLeft, 54, textWidth - kBadgeWidth - kInset, 18);
    status_->setGeometry(width - kInset - kBadgeWidth, 56, kBadgeWidth, kBadgeHeight);
    rebates_->setGeometry(kTextLeft, 78, textWidth, 22);
    line_->setGeometry(kInset, kLineTop, width - 2 * kInset, 1);
    // The order number and the date span the card below the separator, at 120 and 140. Both end by
    // 158, inside the 165-point row.
    orderNum_->setGeometry(kInset, kLineTop + 8, width - 2 * kInset, 18);
    detailDate_->setGeometry(kInset, kLineTop + 28, width - 2 * kInset, 18);
}

/*
 * Builds the coupon goods row's widgets once, in the constructor. setModel fills the texts from a
 * model, or from "0.00" placeholders when there is none, and picks the button's picture from the
 * coupon's state. layoutSubviews then places everything from the content view's size and the
 * screen's width. The price column is its own child widget, so its caption, prices, line, bar and
 * user count are laid out relative to it.
 */
#include "catalogue/KLBuyProductCell.h"

#include "kit/CustomProgress.h"
#include "kit/UIColorHex.h"
#include "kit/UIFontExtension.h"
#include "kit/UIImageViewBXExtension.h"
#include "kit/UIViewIBExtension.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/Window.h"

#include <QPushButton>
#include <algorithm>

namespace {
// The accent colour, shared by the price, the coupon discount and the progress bar's fill and
// border.
const QColor kAccent(244, 62, 121);
constexpr int kInset = 10;
// Half the bar's height of 10, which rounds its ends fully.
constexpr int kBarCornerRadius = 5;
// The bar at the foot of the price column: 10 high and 5 above the column's bottom.
constexpr int kBarRoom = 15;
} // namespace

KLBuyProductCell::KLBuyProductCell(QWidget* parent)
    : KLSuperTableViewCell(kReuseIdentifier, parent), proImageView_(new ImageView(contentView())),
      operationBtn_(new QPushButton(contentView())), priceView_(new QWidget(contentView())),
      verticalLineView_(new QWidget(priceView_)), progressView_(new CustomProgress(priceView_))
{
    // The grey shared by the caption, the dividing line, the amount to pay and the user count.
    const QColor grey = UIColor::colorWithHexString(QStringLiteral("999999"));
    proImageView_->setObjectName(QStringLiteral("proImageView"));
    proImageView_->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    titleLabel_ = makeLabel(contentView(), QStringLiteral("titleLabel"), 17, Qt::black);
    operationBtn_->setObjectName(QStringLiteral("operationBtn"));
    operationBtn_->setFlat(true);
    operationBtn_->setStyleSheet(
        QStringLiteral("QPushButton { border: none; padding: 0; background: transparent; }"));
    // The starting picture, the same one buttonImageFor gives for the first of its two named
    // states.
    setOperationImage(QStringLiteral("buy_bton_beOn"));
    priceTitleLabel_ = makeLabel(priceView_, QStringLiteral("priceTitleLabel"), 12, grey);
    realPriceLabel_ = makeLabel(priceView_, QStringLiteral("realPriceLabel"), 14, kAccent);
    verticalLineView_->setAutoFillBackground(true);
    QPalette line = verticalLineView_->palette();
    line.setColor(QPalette::Window, grey);
    verticalLineView_->setPalette(line);
    auto* original = makeLabel(priceView_, QStringLiteral("originalPriceLabel"), 14, grey);
    original->setAdjustsFontSizeToFitWidth(true);
    originalPriceLabel_ = original;
    auto* discount = makeLabel(priceView_, QStringLiteral("discountPriceLable"), 14, kAccent);
    discount->setAdjustsFontSizeToFitWidth(true);
    discountPriceLable_ = discount;
    progressView_->setMaxValue(100);
    progressView_->setBarColors(Qt::white, kAccent);
    UIView::setBorderColor(progressView_, kAccent);
    UIView::setBorderWidth(progressView_, 1);
    UIView::setCornerRadius(progressView_, kBarCornerRadius);
    auto* users = makeLabel(priceView_, QStringLiteral("userCountLabel"), 14, grey);
    users->setAdjustsFontSizeToFitWidth(true);
    userCountLabel_ = users;
    // With no model the labels show placeholders, and the first layout runs.
    setModel(std::nullopt);
}

OneLineLabel* KLBuyProductCell::makeLabel(QWidget* parent, const QString& name, qreal size,
                                          const QColor& colour)
{
    // Each label gets its object name, a device-scaled font and its text colour through the
    // palette's WindowText role.
    auto* label = new OneLineLabel(parent);
    label->setObjectName(name);
    label->setFont(UIFont::fontWithDevice(size));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QString KLBuyProductCell::buttonImageFor(const QString& state)
{
    // The state is compared as exact text; any other state, an empty one included, gives
    // "buy_bton_on".
    if (state == QStringLiteral("即将开抢"))
        return QStringLiteral("buy_bton_beOn");
    if (state == QStringLiteral("已抢光"))
        return QStringLiteral("buy_bton_off");
    return QStringLiteral("buy_bton_on");
}

void KLBuyProductCell::setOperationImage(const QString& name)
{
    operationImage_ = name;
    // The button takes the picture's device-independent size, so layoutSubviews can place it by
    // its own width and height.
    const QPixmap image = ImageLibrary::named(name);
    operationBtn_->setIcon(QIcon(image));
    operationBtn_->setIconSize(image.deviceIndependentSize().toSize());
    operationBtn_->resize(image.deviceIndependentSize().toSize());
}

void KLBuyProductCell::setModel(const std::optional<KLBuyProductModel>& model)
{
    model_ = model;
    // Gives the field's text, or "0.00" when there is no model.
    const auto valueOr = [&model](QString KLBuyProductModel::*field) {
        return model ? (*model).*field : QStringLiteral("0.00");
    };
    if (model)
        UIImageView::setUrlImg(proImageView_, model->goods_img);
    else
        proImageView_->setImage(QPixmap());
    titleLabel_->setText(model ? model->goods_title : QString());
    priceTitleLabel_->setText(QStringLiteral("领券购"));
    // The price and the amount to pay both show goods_price.
    realPriceLabel_->setText(QStringLiteral("￥%1").arg(valueOr(&KLBuyProductModel::goods_price)));
    originalPriceLabel_->setText(QStringLiteral("支付%1元").arg(valueOr(&KLBuyProductModel::goods_price)));
    discountPriceLable_->setText(QStringLiteral("券抵%1元").arg(valueOr(&KLBuyProductModel::yhq_price)));
    userCountLabel_->setText(QStringLiteral("已有%1人领用").arg(valueOr(&KLBuyProductModel::yhq_n)));
    // jindu is read as a whole number against the bar's maximum of 100; text that is not a number
    // gives 0.
    progressView_->setPresent(model ? model->jindu.toInt() : 0);
    // Without a model the button keeps whatever picture it last showed.
    if (model)
        setOperationImage(buttonImageFor(model->state));
    // Laid out again, since the new texts change the labels' size hints.
    layoutSubviews();
}

void KLBuyProductCell::layoutSubviews()
{
    const int screen = Window::screenSize().width();
    const int width = contentView()->width();
    const int height = contentView()->height();
    // The picture is a quarter of the screen's width, centred in the row. On a 320-wide screen it
    // is 80 square in a row 100 high (heightFor), so its top is at 10.
    const int side = screen / 4;
    proImageView_->setGeometry(kInset, (height - side) / 2, side, side);
    const int textLeft = proImageView_->geometry().right() + 1 + kInset;
    const int titleHeight = titleLabel_->sizeHint().height();
    titleLabel_->setGeometry(textLeft, proImageView_->y(), width - kInset - textLeft, titleHeight);
    operationBtn_->move(width - kInset - operationBtn_->width(), (height - operationBtn_->height()) / 2);
    // The price column starts 5 below the title.
    const int priceTop = titleLabel_->geometry().bottom() + 1 + 5;
    const int captionHeight = priceTitleLabel_->sizeHint().height();
    const int priceHeight = realPriceLabel_->sizeHint().height();
    // On the narrow screen the picture is too short for the caption, the price and the bar: the column
    // reaches into the row's foot as far as it needs, the caption rises and the price sits under it.
    const int columnHeight =
        std::max(proImageView_->geometry().bottom() + 1 - priceTop,
                 std::min(captionHeight + priceHeight + kBarRoom, height - 5 - priceTop));
    // Example, row 100 high: picture bottom 90, title 20 high at 10 so priceTop 35; caption 15,
    // price 17. Then min(15+17+15, 100-5-35) is 47, and max(90-35, 47) gives a column 55 high. The
    // column runs from the text's left to 10 short of the button.
    priceView_->setGeometry(textLeft, priceTop, operationBtn_->x() - kInset - textLeft, columnHeight);
    const int w = priceView_->width();
    const int h = priceView_->height();
    // The caption sits at most 5 from the column's top and rises toward 0 when the column is
    // tight; in the example 55-17-15-15 is 8, clamped to 5.
    const int captionTop = std::clamp(h - kBarRoom - priceHeight - captionHeight, 0, 5);
    priceTitleLabel_->setGeometry(0, captionTop, w / 2, captionHeight);
    // The price is centred in the column, but never above the caption's bottom; in the example
    // max(19, 20) puts it at 20.
    realPriceLabel_->setGeometry(0, std::max((h - priceHeight) / 2, captionTop + captionHeight), w / 2,
                                 priceHeight);
    const int lineBottom = realPriceLabel_->geometry().bottom() + 1;
    // The dividing line runs down the column's middle from 5 to the price's bottom. The right half
    // is split into two equal rows between those same ends, the amount to pay above and the
    // coupon's discount below.
    verticalLineView_->setGeometry(w / 2, 5, 1, lineBottom - 5);
    const int half = (lineBottom - 5) / 2;
    originalPriceLabel_->setGeometry(w / 2 + 1 + 5, 5, w / 2 - 6, half);
    discountPriceLable_->setGeometry(w / 2 + 1 + 5, lineBottom - half, w / 2 - 6, half);
    // The bar is 10 high, sits 5 above the column's bottom and is a fifth of the screen wide.
    progressView_->setGeometry(0, h - 5 - 10, int(0.2 * screen), 10);
    const int usersLeft = progressView_->geometry().right() + 1 + 10;
    const int usersHeight = userCountLabel_->sizeHint().height();
    // The user count starts 10 right of the bar and is centred on the bar's middle line, 5 below
    // its top.
    userCountLabel_->setGeometry(usersLeft, progressView_->y() + 5 - usersHeight / 2, w - usersLeft,
                                 usersHeight);
}

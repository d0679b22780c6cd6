/*
 * Creates the views that the row and the tile share, and fills them from one good. The constructor
 * makes each view without geometry, and the subclass constructor places them. setModel then sets
 * the picture, the price, the rebate with the custom unit read from user defaults, the sales, the
 * marketplace badge with the indented title, and the heart's state through the like toggle.
 * badgeIndent measures against the badge view's geometry, so the badge has to be placed before
 * setModel runs.
 */
#include "catalogue/ProductGoodsCell.h"

#include "catalogue/GoodsLikeToggle.h"
#include "catalogue/XYRebatesModel.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LikeButton.h"
#include "platform/ui/OneLineLabel.h"
#include "service/ServerSettings.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
const QColor kAccent(244, 62, 121);
// Leaves room for the marketplace badge at the start of the title.
const QString kBadgeIndent = QStringLiteral("     ");

// Makes a one-line label that shrinks its font to fit its width. It is left aligned and vertically
// centred, and its text colour goes in through the palette's WindowText role.
OneLineLabel* shrinkingLabel(QWidget* parent, qreal fontSize, const QColor& color, const QString& name)
{
    auto* made = new OneLineLabel(parent);
    made->setObjectName(name);
    made->setFont(Font::systemFontOfSize(fontSize));
    made->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    made->setAdjustsFontSizeToFitWidth(true);
    QPalette colours = made->palette();
    colours.setColor(QPalette::WindowText, color);
    made->setPalette(colours);
    return made;
}

// The prices are single precision at the service's side: 39.9 prints as 39.90.
QString twoDecimals(const QString& number)
{
    // toFloat gives 0 for text that is not a number, so an empty price prints as 0.00.
    return QString::number(static_cast<double>(number.toFloat()), 'f', 2);
}
} // namespace

ProductGoodsCell::ProductGoodsCell(const QRect& frame, QWidget* parent, RebateFormat format)
    : CollectionViewCell(frame, parent), format_(format)
{
    imgView_ = new ImageView(contentView());
    imgView_->setObjectName(QStringLiteral("imgView"));
    goodsTitle_ = new QLabel(contentView());
    goodsTitle_->setObjectName(QStringLiteral("goodsTitle"));
    goodsTitle_->setFont(Font::systemFontOfSize(14));
    goodsTitle_->setWordWrap(true);
    goodsTitle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The badge is a child of the title label, so it sits at the title's top-left corner and moves
    // with it.
    shopImgView_ = new ImageView(goodsTitle_);
    shopImgView_->setObjectName(QStringLiteral("shopImgView"));
    shopImgView_->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    price_ = shrinkingLabel(contentView(), 13, Qt::black, QStringLiteral("price"));
    fan_ = new ImageView(ImageLibrary::named(QStringLiteral("fan")), contentView());
    rebates_ = shrinkingLabel(contentView(), 13, kAccent, QStringLiteral("rebates"));
    sales_ = shrinkingLabel(contentView(), 13, Qt::gray, QStringLiteral("sales"));
    likeBtn_ = new LikeButton(contentView());
    // The toggle is built on the heart button. The cell keeps it so it can pass each good's id and
    // like state.
    likeToggle_ = new GoodsLikeToggle(likeBtn_);
}

void ProductGoodsCell::setModel(const XYRebatesModel& model)
{
    UIImageView::setUrlImg(imgView_, model.goods_img);
    price_->setText(QStringLiteral("￥") + twoDecimals(model.goods_price));
    const QString unit = UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kCustomUnit);
    // The row passes fcommission unchanged. The tile reformats it, so "3.5" becomes "3.50".
    const QString amount =
        format_ == RebateFormat::TwoDecimals ? twoDecimals(model.fcommission) : model.fcommission;
    rebates_->setText(amount + unit);
    sales_->setText(QStringLiteral("月销量") + model.goods_sales);
    fillShop(model);
    // Any nonzero is_mylike counts as liked.
    likeToggle_->show(model.id, model.is_mylike != 0);
}

// Taobao first: a Taobao good never shows a badge, whatever its shop id.
void ProductGoodsCell::fillShop(const XYRebatesModel& model)
{
    // An empty badge means no image and the plain title.
    QString badge;
    if (model.shop_type == QStringLiteral("淘宝"))
        badge.clear();
    else if (model.shop_type == QStringLiteral("天猫"))
        badge = QStringLiteral("Tmall");
    else if (model.shop_id == QStringLiteral("3"))
        badge = QStringLiteral("JD");
    // The empty pixmap clears a badge left over from the good this reused cell showed before.
    shopImgView_->setImage(badge.isEmpty() ? QPixmap() : ImageLibrary::named(badge));
    goodsTitle_->setText(badge.isEmpty() ? model.goods_title : badgeIndent() + model.goods_title);
}

// Five spaces, and more where the font's spaces are too narrow to clear the badge.
QString ProductGoodsCell::badgeIndent() const
{
    QString indent = kBadgeIndent;
    const QFontMetrics metrics(goodsTitle_->font());
    // The indent must reach 3 points past the badge. With the badge at x 0 and 18 wide, that means
    // at least 21 points; spaces are added until the title font's advance reaches it.
    while (metrics.horizontalAdvance(indent) < shopImgView_->geometry().right() + 1 + 3)
        indent += QLatin1Char(' ');
    return indent;
}

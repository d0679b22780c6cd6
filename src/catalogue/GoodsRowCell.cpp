/*
 * Holds the shared parts of the goods row cells. The constructor creates the picture, title and
 * price widgets, and awakeFromNib starts the picture's fade. showGoods fills the picture, title
 * and price. layoutSubviews places the title and price, then hands the width to a subclass's
 * layoutTexts for its own texts.
 */
#include "catalogue/GoodsRowCell.h"

#include "kit/UIImageViewBXExtension.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
const QColor kAccent(244, 62, 121);
constexpr int kPictureSide = 82;
constexpr int kInset = 10;
} // namespace

GoodsRowCell::GoodsRowCell(QWidget* parent)
    : SuperTableViewCell(QStringLiteral("Cell"), parent), img_(new ImageView(contentView())),
      fade_(new ClockAnimation(this))
{
    img_->setObjectName(QStringLiteral("img"));
    // Aspect fill crops the picture to the 82-point square rather than distorting it.
    img_->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    img_->setGeometry(kInset, kInset, kPictureSide, kPictureSide);
    title_ = makeLabel(QStringLiteral("title"), 14, QColor(51, 51, 51));
    title_->setWordWrap(true);
    title_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    price_ = makeLabel(QStringLiteral("price"), 15, kAccent);
}

void GoodsRowCell::awakeFromNib()
{
    SuperTableViewCell::awakeFromNib();
    // Starts faint and rises linearly. Example: at progress 0.5 the alpha is 0.1 + 0.9 × 0.5 =
    // 0.55, and it reaches 1 after 900 ms.
    img_->setAlpha(kFirstAlpha);
    fade_->start(kFadeInMs, ClockAnimation::Curve::Linear,
                 [this](qreal progress) { img_->setAlpha(kFirstAlpha + (1.0 - kFirstAlpha) * progress); });
}

QLabel* GoodsRowCell::makeLabel(const QString& objectName, qreal fontSize, const QColor& colour)
{
    // Parented to the content view, which owns and deletes the label.
    auto* label = new QLabel(contentView());
    label->setObjectName(objectName);
    label->setFont(Font::systemFontOfSize(fontSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void GoodsRowCell::showGoods(const QString& image, const QString& goodsTitle, const QString& goodsPrice)
{
    UIImageView::setUrlImg(img_, image);
    title_->setText(goodsTitle);
    // The price text is shown exactly as given, behind the yuan sign.
    price_->setText(QStringLiteral("￥") + goodsPrice);
}

void GoodsRowCell::layoutSubviews()
{
    SuperTableViewCell::layoutSubviews();
    const int width = contentView()->width();
    // The title runs from x 102 to 10 short of the right edge. Example: at width 375 it is 263
    // wide and 38 high.
    title_->setGeometry(kTextLeft, 8, width - kTextLeft - kInset, 38);
    // Sized to its text's own width, so the price's box changes with each price.
    price_->setGeometry(kTextLeft, 48, price_->sizeHint().width(), 20);
    // Runs last, so a subclass places its texts with the title and price already laid out.
    layoutTexts(width);
}

#include "catalogue/XYFindGoodsViewTile.h"

#include "kit/UIImageViewBXExtension.h"
#include "kit/ViewLayer.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
constexpr qreal kBorderWidth = 0.2;
const QColor kBorderColour(220, 220, 220);
const QColor kDetailColour(182, 182, 182);
constexpr qreal kLabelLeft = 10;
constexpr qreal kLabelHeight = 15;
constexpr qreal kLabelGap = 5;
constexpr int kFontSize = 14;

QLabel* makeLabel(const QString& text, const QRectF& frame, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(frame.toRect());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(Font::systemFontOfSize(kFontSize));
    return label;
}
} // namespace

XYFindGoodsViewTile::XYFindGoodsViewTile(const QRectF& frame, const QString& title,
                                         const QString& detailTitle, qreal titleTop, qreal labelWidth,
                                         QWidget* parent)
    : QWidget(parent),
      titleLabel_(makeLabel(title, QRectF(kLabelLeft, titleTop, labelWidth, kLabelHeight), this)),
      detailTitleLable_(
          makeLabel(detailTitle,
                    QRectF(kLabelLeft, titleTop + kLabelHeight + kLabelGap, labelWidth, kLabelHeight), this))
{
    setGeometry(frame.toRect());
    if (ViewLayer* layer = ViewLayer::of(this)) {
        layer->setBorderWidth(kBorderWidth);
        layer->setBorderColor(kBorderColour);
    }
    QPalette palette = detailTitleLable_->palette();
    palette.setColor(QPalette::WindowText, kDetailColour);
    detailTitleLable_->setPalette(palette);
}

int XYFindGoodsViewTile::detailBottom() const
{
    return detailTitleLable_->geometry().bottom() + 1;
}

void XYFindGoodsViewTile::addImage(const QRectF& frame, const QString& address)
{
    auto* image = new ImageView(this);
    image->setGeometry(frame.toRect());
    UIImageView::setUrlImg(image, address);
}

/*
 * Builds the tile once, at construction, sizing both parts from the frame's width: a picture inset
 * by one point, and a centred grey title just below it.
 */
#include "catalogue/CatagoryProductCell.h"

#include "kit/ViewLayer.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

CatagoryProductCell::CatagoryProductCell(const QRect& frame, QWidget* parent)
    : CollectionViewCell(frame, parent), imgView_(new ImageView(contentView())),
      goodsTitle_(new QLabel(contentView()))
{
    const int width = frame.width();
    imgView_->setObjectName(QStringLiteral("imgView"));
    // The picture is as tall as the full width but two points narrower. For an 80-wide frame it is
    // 78×80 at (1, 1).
    imgView_->setGeometry(1, 1, width - 2, width);
    imgView_->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // When no layer is found, the picture simply has no frame.
    if (ViewLayer* layer = ViewLayer::of(imgView_)) {
        layer->setBorderWidth(3);
        layer->setBorderColor(QColor(238, 238, 238));
    }
    goodsTitle_->setObjectName(QStringLiteral("goodsTitle"));
    // bottom() is the last pixel row, hence the + 1. For the 80-wide case it is 80, so the title
    // starts at 83.
    goodsTitle_->setGeometry(0, imgView_->geometry().bottom() + 1 + 2, width, 20);
    goodsTitle_->setFont(Font::systemFontOfSize(13));
    goodsTitle_->setAlignment(Qt::AlignCenter);
    QPalette colours = goodsTitle_->palette();
    colours.setColor(QPalette::WindowText, QColor(123, 122, 123));
    goodsTitle_->setPalette(colours);
}

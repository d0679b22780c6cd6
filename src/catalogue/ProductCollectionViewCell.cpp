/*
 * Lays out a grid tile from the frame's width alone. The picture fills the width inside a 1-point
 * inset, and the title, the price line and the sales line with the heart stack under it. The base
 * class prints this tile's rebate with two decimals.
 */
#include "catalogue/ProductCollectionViewCell.h"

#include "platform/ui/BorderOverlay.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LikeButton.h"
#include "platform/ui/OneLineLabel.h"

#include <QLabel>

ProductCollectionViewCell::ProductCollectionViewCell(const QRect& frame, QWidget* parent)
    : ProductGoodsCell(frame, parent, RebateFormat::TwoDecimals)
{
    setObjectName(QStringLiteral("ProductCollectionViewCell"));
    setReuseIdentifier(kReuseIdentifier);
    const int width = frame.width();
    // The picture is w + 10 high. For w = 150 it ends at y 160, the title starts at 166, the price
    // line at 206 and the sales line at 227, so sales ends at 247 inside the tile's 248.
    imgView_->setGeometry(1, 1, width - 2, width + 10);
    const int titleTop = imgView_->geometry().bottom() + 1 + 5;
    goodsTitle_->setGeometry(5, titleTop, width - 10, 40);
    shopImgView_->setGeometry(0, 3, 18, 10);
    const int line = goodsTitle_->geometry().bottom() + 1;
    price_->setFont(Font::systemFontOfSize(14));
    price_->setGeometry(5, line, width / 4 + 18, 21);
    fan_->setGeometry(price_->geometry().right() + 1 + 2, line + 3, 14, 14);
    rebates_->setGeometry(fan_->geometry().right() + 1 + 2, line, 80, 21);
    const int salesLine = line + 21;
    sales_->setGeometry(5, salesLine, 120, 21);
    likeBtn_->setGeometry(width - 24, salesLine + 3, 17, 15);
    // Draws a light grey border over the tile's content view.
    new BorderOverlay(contentView(), QColor(220, 220, 220));
}

/*
 * Lays out a row of the product list from the size of its frame alone. The goods views that the
 * base class created are put at fixed places: the picture on the left, and beside it the title,
 * the price line with its badge and rebate, the monthly sales and the heart. The base class fills
 * them later through setModel and prints the rebate as the service sent it.
 */
#include "catalogue/ProductCell.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LikeButton.h"
#include "platform/ui/OneLineLabel.h"

#include <QLabel>

namespace {
constexpr int kImageSide = 86;
constexpr int kMargin = 8;
constexpr int kBadgeGap = 3;
} // namespace

ProductCell::ProductCell(const QRect& frame, QWidget* parent)
    : ProductGoodsCell(frame, parent, RebateFormat::AsSent)
{
    setObjectName(QStringLiteral("ProductCell"));
    setReuseIdentifier(kReuseIdentifier);
    const int width = frame.width();
    const int height = frame.height();
    imgView_->setGeometry(kMargin, kMargin, kImageSide, kImageSide);
    // geometry().right() is inclusive, so right() + 1 is the picture's right edge. With margin 8
    // and side 86 the text column starts at 8 + 86 + 10 = 104.
    const int textX = imgView_->geometry().right() + 1 + 10;
    goodsTitle_->setGeometry(textX, kMargin, width - kImageSide - kMargin - 20, 40);
    shopImgView_->setGeometry(0, 3, 18, 10);
    // The title spans y 8 to 47, so the price line starts at 47 + 1 + 5 = 53.
    const int line = goodsTitle_->geometry().bottom() + 1 + 5;
    price_->setGeometry(textX, line, 50, 21);
    // A price shrunk to fit fills its label to the end: the badge keeps clear of it.
    fan_->setGeometry(price_->geometry().right() + 1 + kBadgeGap, line + 3, 14, 14);
    const int rebatesX = fan_->geometry().right() + 1 + 3;
    // The rebate stretches to 40 points short of the row's right end.
    rebates_->setGeometry(rebatesX, line, width - rebatesX - 40, 21);
    sales_->setGeometry(textX, height - 18 - kMargin, 120, 21);
    // The heart sits 28 points in from the right edge, its bottom kMargin above the row's bottom.
    likeBtn_->setGeometry(width - 28, height - 15 - kMargin, 17, 15);
    auto* separator = new ImageView(ImageLibrary::named(QStringLiteral("member_line1")), contentView());
    separator->setGeometry(0, height - 1, width, 1);
}

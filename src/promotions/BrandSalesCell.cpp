/*
 * Builds a tile whose every frame follows from the width it is given, filled with fixed sample
 * text. The picture takes the top, with a height 60 less than the width; the title sits below it,
 * and a price row under that holds the price, the struck list price and the rebate.
 */
#include "promotions/BrandSalesCell.h"

#include "kit/DiscountLabel.h"
#include "kit/UILabelExtension.h"
#include "kit/UIViewIBExtension.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
const QColor kFrame(242, 242, 242);
const QColor kAccent(244, 62, 121);
constexpr int kInset = 5;
} // namespace

BrandSalesCell::BrandSalesCell(const QRect& frame, QWidget* parent)
    : CollectionViewCell(frame, parent),
      productImg_(new ImageView(ImageLibrary::named(QStringLiteral("pprm02")), contentView()))
{
    const int width = frame.width();
    productImg_->setObjectName(QStringLiteral("productImg"));
    productImg_->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // For a width of 170 the picture is 170 by 110, the title starts at y 114 and the price row at
    // y 136.
    productImg_->setGeometry(0, 0, width, width - 60);
    UIView::setBorderWidth(productImg_, 1);
    UIView::setBorderColor(productImg_, kFrame);
    UIView::setBorderWidth(contentView(), 1);
    UIView::setBorderColor(contentView(), kFrame);
    title_ = UILabel::labelWithTitle(QStringLiteral("冬季加厚羊毛围巾 男女同款"), QColor(51, 51, 51), 13,
                                     Qt::AlignLeft | Qt::AlignVCenter, contentView());
    title_->setGeometry(kInset, width - 56, width - 2 * kInset, 18);
    price_ = UILabel::labelWithTitle(QStringLiteral("￥59.00"), kAccent, 15, Qt::AlignLeft | Qt::AlignVCenter,
                                     contentView());
    price_->setGeometry(kInset, width - 34, 70, 20);
    auto* original = new DiscountLabel(contentView());
    original->setText(QStringLiteral("￥129.00"));
    original->setFont(Font::systemFontOfSize(11));
    original->setLineColor(QColor(153, 153, 153));
    // Placed right after the 70-wide price, 2 lower so it lines up with the larger price text.
    original->setGeometry(kInset + 70, width - 32, 60, 16);
    originalPrice_ = original;
    rebates_ = UILabel::labelWithTitle(QStringLiteral("返5.90"), kAccent, 12,
                                       Qt::AlignLeft | Qt::AlignVCenter, contentView());
    // The helper sets left alignment; the rebate is turned right so it ends at the cell's inner
    // edge.
    rebates_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With a width of 170 the rebate's 50-wide box starts at x 115 and ends 5 short of the edge.
    rebates_->setGeometry(width - kInset - 50, width - 34, 50, 20);
}

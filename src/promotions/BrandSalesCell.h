#pragma once

#include "platform/ui/CollectionViewCell.h"

class ImageView;
class QLabel;

// A goods tile of the upcoming brand-sale showcase. Its content is fixed, as its layout file gives it:
// a picture, a title, a price over the struck list price and the rebate.
class BrandSalesCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("cell");

    BrandSalesCell(const QRect& frame, QWidget* parent = nullptr);

    ImageView* productImg() const { return productImg_; }
    QLabel* title() const { return title_; }
    QLabel* price() const { return price_; }
    QLabel* originalPrice() const { return originalPrice_; }
    QLabel* rebates() const { return rebates_; }

private:
    ImageView* productImg_;
    QLabel* title_;
    QLabel* price_;
    QLabel* originalPrice_;
    QLabel* rebates_;
};

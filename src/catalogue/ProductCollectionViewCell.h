#pragma once

#include "catalogue/ProductGoodsCell.h"

// A tile of the product list's two-column grid: the picture on top, the texts under it. A tile w
// wide is w + 98 high.
class ProductCollectionViewCell : public ProductGoodsCell
{
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("cell");
    static constexpr int kExtraHeight = 98;

    ProductCollectionViewCell(const QRect& frame, QWidget* parent = nullptr);
};

#pragma once

#include "catalogue/ProductGoodsCell.h"

// A row of the product list's row form: the picture on the left, the texts beside it.
class ProductCell : public ProductGoodsCell
{
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("Cell");
    static constexpr int kHeight = 102;

    ProductCell(const QRect& frame, QWidget* parent = nullptr);
};

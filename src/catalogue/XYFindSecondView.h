#pragma once

#include "catalogue/XYFindGoodsViewTile.h"

// A small find-goods tile: the category's name and description over its picture.
class XYFindSecondView : public XYFindGoodsViewTile
{
    Q_OBJECT

public:
    XYFindSecondView(const QRectF& frame, const QString& title, const QString& detailTitle,
                     const QString& imageStr, QWidget* parent);
};

#pragma once

#include "catalogue/XYFindGoodsViewTile.h"

// A large find-goods tile: the category's name and description over a picture, and a square second
// picture beside it.
class XYFindFirstView : public XYFindGoodsViewTile
{
    Q_OBJECT

public:
    XYFindFirstView(const QRectF& frame, const QString& title, const QString& detailTitle,
                    const QString& image1Str, const QString& image2Str, QWidget* parent);
};

#pragma once

#include "platform/ui/CollectionViewCell.h"

class ImageView;
class QLabel;

// A sub-category tile of the category tab: its picture in a light frame over its name.
class CatagoryProductCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("cell");

    explicit CatagoryProductCell(const QRect& frame, QWidget* parent = nullptr);

    ImageView* imgView() const { return imgView_; }
    QLabel* goodsTitle() const { return goodsTitle_; }

private:
    ImageView* imgView_;
    QLabel* goodsTitle_;
};

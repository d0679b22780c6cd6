#pragma once

#include "platform/ui/CollectionViewCell.h"

class ImageView;
class QLabel;
class ShopListModel;

// A mall of the mall rebates grid: its logo in a thin grey frame over "最高返利" and the rate.
class XYShopRebatesCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("cell");

    XYShopRebatesCell(const QRect& frame, QWidget* parent = nullptr);

    void setModel(const ShopListModel& model);
    ImageView* imgView() const { return imgView_; }
    QLabel* rebates() const { return rebates_; }

private:
    ImageView* imgView_ = nullptr;
    QLabel* rebates_ = nullptr;
};

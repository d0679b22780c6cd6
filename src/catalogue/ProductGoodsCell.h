#pragma once

#include "platform/ui/CollectionViewCell.h"

class GoodsLikeToggle;
class ImageView;
class LikeButton;
class OneLineLabel;
class QLabel;
class XYRebatesModel;

// What the product list's row and tile share: the picture, the title behind its marketplace badge,
// price, rebate, monthly sales and the heart, all filled from one good. The row and the tile place
// them; the tile prints the rebate with two decimals, the row as the service sent it.
class ProductGoodsCell : public CollectionViewCell
{
    Q_OBJECT

public:
    void setModel(const XYRebatesModel& model);

    ImageView* imgView() const { return imgView_; }
    ImageView* shopImgView() const { return shopImgView_; }
    QLabel* goodsTitle() const { return goodsTitle_; }
    OneLineLabel* price() const { return price_; }
    ImageView* fan() const { return fan_; }
    OneLineLabel* rebates() const { return rebates_; }
    OneLineLabel* sales() const { return sales_; }
    LikeButton* likeBtn() const { return likeBtn_; }

protected:
    enum class RebateFormat { AsSent, TwoDecimals };

    ProductGoodsCell(const QRect& frame, QWidget* parent, RebateFormat format);
    // The views, placed by the row or the tile.
    ImageView* imgView_ = nullptr;
    ImageView* shopImgView_ = nullptr;
    QLabel* goodsTitle_ = nullptr;
    OneLineLabel* price_ = nullptr;
    ImageView* fan_ = nullptr;
    OneLineLabel* rebates_ = nullptr;
    OneLineLabel* sales_ = nullptr;
    LikeButton* likeBtn_ = nullptr;

private:
    void fillShop(const XYRebatesModel& model);
    QString badgeIndent() const;

    RebateFormat format_;
    GoodsLikeToggle* likeToggle_ = nullptr;
};

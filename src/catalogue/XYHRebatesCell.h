#pragma once

#include "platform/ui/CollectionViewCell.h"

class GoodsLikeToggle;
class ImageView;
class LikeButton;
class QLabel;
class XYRebatesModel;

// The two-column goods tile of the home grid, the high-rebate grids and the brand-sale page: the
// picture with its coupon badge, the title behind its marketplace badge, price, rebate and the heart,
// and a round overlay with the start text over a good that has not started. The grids build it at
// its item's frame (W wide) and refill it for every row; it fills W + 56 points from its top.
class XYHRebatesCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("cell");
    static inline const QString kCouponCaption = QStringLiteral("领券立减");
    static inline const QString kStartingSoonText = QStringLiteral("即将开始");

    XYHRebatesCell(const QRect& frame, QWidget* parent = nullptr);

    // Fills every view from the good; nothing of a good shown before survives.
    void setModel(const XYRebatesModel& model);

    ImageView* shopImgView() const { return shopImgView_; }
    ImageView* quanInfoImg() const { return quanInfoImg_; }
    QLabel* quanInfoLabel1() const { return quanInfoLabel1_; }
    QLabel* quanInfoLabel2() const { return quanInfoLabel2_; }
    ImageView* imgView() const { return imgView_; }
    QLabel* goodsTitle() const { return goodsTitle_; }
    QLabel* price() const { return price_; }
    QLabel* rebates() const { return rebates_; }
    LikeButton* likeBtn() const { return likeBtn_; }
    GoodsLikeToggle* likeToggle() const { return likeToggle_; }
    QWidget* djsView() const { return djsView_; }
    QLabel* startTime() const { return startTime_; }

private:
    void buildImage(int width);
    void buildCoupon();
    void buildTexts(int width);
    void buildCountdown();
    void fillShop(const XYRebatesModel& model);
    void fillCoupon(const QString& yhq_price);
    void fillStart(const XYRebatesModel& model);

    ImageView* shopImgView_ = nullptr;
    ImageView* quanInfoImg_ = nullptr;
    QLabel* quanInfoLabel1_ = nullptr;
    QLabel* quanInfoLabel2_ = nullptr;
    ImageView* imgView_ = nullptr;
    QLabel* goodsTitle_ = nullptr;
    QLabel* price_ = nullptr;
    QLabel* rebates_ = nullptr;
    LikeButton* likeBtn_ = nullptr;
    GoodsLikeToggle* likeToggle_ = nullptr;
    QWidget* djsView_ = nullptr;
    QLabel* startTime_ = nullptr;
    // How far a badged title moves right so that its first character clears the badge.
    int badgeClearance_ = 0;
};

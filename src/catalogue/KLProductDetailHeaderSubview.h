#pragma once

#include <QWidget>
#include <functional>

class DiscountLabel;
class ImageView;
class KLProductDetailModel;
class QLabel;

// The goods detail's text part below its pictures: the title, a box of prices (price and former
// price, what is paid and what the coupon takes off, units sold and where the goods ship from) and the
// coupon row, which runs the block when tapped. Its height follows the title's lines. Every text but
// the title keeps to one line and ends in "…" when too long.
class KLProductDetailHeaderSubview : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCouponRowHeight = 49;

    explicit KLProductDetailHeaderSubview(QWidget* parent = nullptr);

    // Fills the texts; a value the goods lack reads as before any goods were set.
    void setModel(const KLProductDetailModel& model);
    // The coupon row's text: "暂无优惠券" when empty.
    void setCouponDes(const QString& couponDes);
    void setBlock(std::function<void()> block) { block_ = std::move(block); }

    QLabel* proTitleLabel() const { return proTitleLabel_; }
    QLabel* priceLabel() const { return priceLabel_; }
    DiscountLabel* orgLabel() const { return orgLabel_; }
    QLabel* payLabel() const { return payLabel_; }
    QLabel* rebateLabel() const { return rebateLabel_; }
    QLabel* soldLabel() const { return soldLabel_; }
    QLabel* areaLabel() const { return areaLabel_; }
    QWidget* priceView() const { return priceView_; }
    QWidget* couponView() const { return couponView_; }
    ImageView* couponImageView() const { return couponImageView_; }
    QLabel* couponTitleLabel() const { return couponTitleLabel_; }
    ImageView* rightIconImageView() const { return rightIconImageView_; }

    // Places everything for the current width and takes the height down to the coupon row's bottom.
    void layoutSubviews();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPriceView();
    void buildCouponView();
    int priceViewHeight() const;
    void layoutPriceView();
    void layoutCouponView();

    QLabel* proTitleLabel_;
    QWidget* priceView_;
    QLabel* priceLabel_ = nullptr;
    DiscountLabel* orgLabel_ = nullptr;
    QLabel* payLabel_ = nullptr;
    QLabel* rebateLabel_ = nullptr;
    QLabel* soldLabel_ = nullptr;
    QLabel* areaLabel_ = nullptr;
    QWidget* couponView_;
    ImageView* couponImageView_ = nullptr;
    QLabel* couponTitleLabel_ = nullptr;
    ImageView* rightIconImageView_ = nullptr;
    std::function<void()> block_;
};

#pragma once

#include "catalogue/GoodsRowCell.h"

class MyFootModel;

// A row of the foot prints: the good, its rebate and ratio, its shop, and when it was first and last
// looked at, as the service writes those times.
class MyFootPrintCell : public GoodsRowCell
{
    Q_OBJECT

public:
    // The row as its nib lays it out, awake.
    static MyFootPrintCell* loadFromNib(QWidget* parent);

    QLabel* rebates() const { return rebates_; }
    QLabel* firstTime() const { return firstTime_; }
    QLabel* lastTime() const { return lastTime_; }
    QLabel* fromShop() const { return fromShop_; }
    QLabel* rebatePercentage() const { return rebatePercentage_; }

    // The rebate label: "返" and the amount, then the stored unit, if any.
    static QString rebatesText(const QString& returnfb);
    // "(比例12.50%)"
    static QString rebatePercentageText(double returnbl);
    // "来自:" and the shop, or nothing without a shop.
    static QString fromShopText(const QString& goodsShop);

    void setModel(const MyFootModel& model);

protected:
    void layoutTexts(int width) override;

private:
    explicit MyFootPrintCell(QWidget* parent);

    QLabel* rebates_;
    QLabel* firstTime_;
    QLabel* lastTime_;
    QLabel* fromShop_;
    QLabel* rebatePercentage_;
};

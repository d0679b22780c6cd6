#pragma once

#include "platform/ui/TableViewCell.h"

class ClockAnimation;
class ImageView;
class OneLineLabel;
class OrderModel;
class QLabel;

// A rebate order's card: the good's picture, title and store, the rebate, the state on its badge, the
// order number and when the order was placed. The picture fades in as the card appears.
class OrderListCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 165;
    static constexpr qint64 kFadeInMs = 900;
    static inline const QString kBadgeImage = QStringLiteral("not");

    // The card as its nib lays it out, awake.
    static OrderListCell* loadFromNib(QWidget* parent);

    ImageView* productImg() const { return productImg_; }
    QLabel* title() const { return title_; }
    OneLineLabel* shopName() const { return shopName_; }
    OneLineLabel* rebates() const { return rebates_; }
    ImageView* status() const { return status_; }
    OneLineLabel* orderNum() const { return orderNum_; }
    OneLineLabel* detailDate() const { return detailDate_; }
    OneLineLabel* daozhangInfo() const { return daozhangInfo_; }

    void awakeFromNib() override;
    void prepareForReuse() override;
    void setModel(const OrderModel& model);

protected:
    void layoutSubviews() override;

private:
    explicit OrderListCell(QWidget* parent);
    OneLineLabel* makeLabel(const QString& objectName, qreal fontSize, const QColor& colour);

    ImageView* productImg_;
    QLabel* title_;
    OneLineLabel* shopName_;
    OneLineLabel* rebates_;
    ImageView* status_;
    OneLineLabel* orderNum_;
    OneLineLabel* detailDate_;
    OneLineLabel* daozhangInfo_;
    QWidget* line_;
    ClockAnimation* fade_;
};

#pragma once

#include "promotions/KLHSecKillProudctModel.h"
#include "promotions/KLHSecKillPublicCell.h"

class CustomProgress;

// The row the flash sale shows: the common row plus the rebate, the price after the coupon and the
// sold-count bar. A sold-out good's button is grey and takes no taps.
class KLHSecKillBeginCell : public KLHSecKillPublicCell
{
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("KLHSecKillBeginCell");
    static constexpr int kHeight = 120;

    explicit KLHSecKillBeginCell(QWidget* parent);

    const KLHSecKillProudctModel& model() const { return model_; }
    void setModel(const KLHSecKillProudctModel& model);

    QLabel* rebateLabel() const { return rebateLabel_; }
    QLabel* couponLabel() const { return couponLabel_; }
    CustomProgress* progressView() const { return progressView_; }
    QLabel* soldCountLabel() const { return soldCountLabel_; }

protected:
    void layoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void liftPricesAbove(int top);

    KLHSecKillProudctModel model_;
    QLabel* rebateLabel_;
    CustomProgress* progressView_;
    QLabel* soldCountLabel_;
    QLabel* couponLabel_;
};

#pragma once

#include "promotions/KLHSecKillProudctModel.h"
#include "promotions/KLHSecKillPublicCell.h"

// The row of a good whose sale has not begun: the common row plus its time and how many users wait
// for it. The flash sale measures such goods' rows with it.
class KLHSecKillTBDCell : public KLHSecKillPublicCell
{
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("KLHSecKillTBDCell");

    explicit KLHSecKillTBDCell(QWidget* parent);

    const KLHSecKillProudctModel& model() const { return model_; }
    void setModel(const KLHSecKillProudctModel& model);
    QLabel* tbdTimeLabel() const { return tbdTimeLabel_; }
    QLabel* remindCountLabel() const { return remindCountLabel_; }

    // The row's height at that width, filled with the good.
    static int heightForModel(const KLHSecKillProudctModel& model, int width);
    // The same at this cell's width, filling this cell: a list measures all its goods with one cell.
    int heightFor(const KLHSecKillProudctModel& model);

protected:
    void layoutSubviews() override;

private:
    KLHSecKillProudctModel model_;
    QLabel* tbdTimeLabel_;
    QLabel* remindCountLabel_;
};

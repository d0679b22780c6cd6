#pragma once

#include "platform/ui/TableViewCell.h"

class FigureLabel;
class OneLineLabel;
class QLabel;

// The balance row of the "我的" tab: the balance in its unit, the accumulated rebate and the
// promotion ID, all from the profile cache.
class RebatesFBCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 71;

    explicit RebatesFBCell(QWidget* parent = nullptr);

    FigureLabel* rebates() const { return rebates_; }
    OneLineLabel* rebatesMoney() const { return rebatesMoney_; }
    QLabel* tid() const { return tid_; }

    // Fills the texts from the cache.
    void reload();

protected:
    void layoutSubviews() override;

private:
    FigureLabel* rebates_;
    OneLineLabel* rebatesMoney_;
    QLabel* tid_;
    QLabel* detail_;
};

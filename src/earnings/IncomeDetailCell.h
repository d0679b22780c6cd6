#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;

// One commission level of the income: its title on the left, its amount on the right.
class IncomeDetailCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 50;

    explicit IncomeDetailCell(QWidget* parent = nullptr);

    QLabel* leftTitleLabel() const { return leftTitleLabel_; }
    QLabel* rightLabel() const { return rightLabel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* leftTitleLabel_;
    QLabel* rightLabel_;
};

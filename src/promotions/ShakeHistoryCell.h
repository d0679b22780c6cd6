#pragma once

#include "kit/SuperTableViewCell.h"

class OneLineLabel;
class QLabel;

// A row of the shake history: the record's text on the left in the accent colour, its time on the
// right as wide as the service's times are. A text too long for the rest keeps its amount, at its end.
class ShakeHistoryCell : public SuperTableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 44;

    // The row as its nib lays it out, awake.
    static ShakeHistoryCell* loadFromNib(QWidget* parent);

    OneLineLabel* leftLable() const { return leftLable_; }
    QLabel* rightLable() const { return rightLable_; }

protected:
    void layoutSubviews() override;

private:
    explicit ShakeHistoryCell(QWidget* parent);

    OneLineLabel* leftLable_;
    QLabel* rightLable_;
};

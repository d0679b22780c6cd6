#pragma once

#include "kit/SuperTableViewCell.h"

class QLabel;

// A row of the shake history: the record's text on the left in the accent colour, its time on the right.
class ShakeHistoryCell : public SuperTableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 44;

    // The row as its nib lays it out, awake.
    static ShakeHistoryCell* loadFromNib(QWidget* parent);

    QLabel* leftLable() const { return leftLable_; }
    QLabel* rightLable() const { return rightLable_; }

protected:
    void layoutSubviews() override;

private:
    explicit ShakeHistoryCell(QWidget* parent);

    QLabel* leftLable_;
    QLabel* rightLable_;
};

#pragma once

#include "kit/SuperTableViewCell.h"

class ImageView;
class OneLineLabel;
class QLabel;

// A row of the profile screen: the row's name on the left, its value on the right before the
// disclosure arrow, and the separator line along the bottom.
class ProfileCell : public SuperTableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 55;

    // The row as its nib lays it out, awake.
    static ProfileCell* loadFromNib(QWidget* parent);

    QLabel* leftLbl() const { return leftLbl_; }
    OneLineLabel* rightLbl() const { return rightLbl_; }
    ImageView* moreImg() const { return moreImg_; }

protected:
    void layoutSubviews() override;

private:
    explicit ProfileCell(QWidget* parent);

    QLabel* leftLbl_;
    OneLineLabel* rightLbl_;
    ImageView* moreImg_;
};

#pragma once

#include "kit/SuperTableViewCell.h"

class ImageView;
class QLabel;

// A row of the settings screen and of the area picker: a title on the left, a disclosure arrow on
// the right and the separator line along the bottom.
class SettingCell : public SuperTableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 55;
    static const QString& reuseIdentifier();

    // The row as its nib lays it out, awake.
    static SettingCell* loadFromNib(QWidget* parent);

    QLabel* leftLbl() const { return leftLbl_; }
    ImageView* moreImg() const { return moreImg_; }

protected:
    void layoutSubviews() override;

private:
    explicit SettingCell(QWidget* parent);

    QLabel* leftLbl_;
    ImageView* moreImg_;
};

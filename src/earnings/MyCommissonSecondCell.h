#pragma once

#include "kit/SuperTableViewCell.h"

class ImageView;
class QLabel;

// A row under the commission summary: an icon and a title.
class MyCommissonSecondCell : public SuperTableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 44;

    explicit MyCommissonSecondCell(QWidget* parent = nullptr);

    ImageView* leftImg() const { return leftImg_; }
    QLabel* leftTitle() const { return leftTitle_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* leftImg_;
    QLabel* leftTitle_;
};

#pragma once

#include "catalogue/GoodsRowCell.h"

class Button;
class MyLikeListModel;

// A row of the favourites: the good, its former price struck through, its rebate and a delete button.
class MyLikeCell : public GoodsRowCell
{
    Q_OBJECT

public:
    // The row as its nib lays it out, awake.
    static MyLikeCell* loadFromNib(QWidget* parent);

    QLabel* originalPrice() const { return originalPrice_; }
    QLabel* isrebates() const { return isrebates_; }
    Button* deleteBtn() const { return deleteBtn_; }

    void setModel(const MyLikeListModel& model);

protected:
    void layoutTexts(int width) override;

private:
    explicit MyLikeCell(QWidget* parent);

    QLabel* originalPrice_;
    QLabel* isrebates_;
    Button* deleteBtn_;
};

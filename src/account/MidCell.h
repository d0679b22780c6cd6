#pragma once

#include "platform/ui/TableViewCell.h"

#include <QPointer>

class Button;
class FigureLabel;
class ImageView;
class MidCellBtnClickDelegate;
class QLabel;

// The commission row of the "我的" tab: the commission balance, which leads to the withdrawal page
// (tag 1), and the favourites count, which leads to the favourites (tag 2).
class MidCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 91;
    enum Tag { kWithdrawTag = 1, kLikeTag = 2 };

    explicit MidCell(QWidget* parent = nullptr);

    Button* leftBtn() const { return leftBtn_; }
    ImageView* leftIcon() const { return leftIcon_; }
    FigureLabel* Integral() const { return Integral_; }
    Button* rightBtn() const { return rightBtn_; }
    ImageView* rightIcon() const { return rightIcon_; }
    QLabel* mylike() const { return mylike_; }

    void setDelegate(MidCellBtnClickDelegate* delegate) { delegate_ = delegate; }
    // Fills the figures from the cache.
    void reload();
    void clickBtnWithTag(int tag);

protected:
    void layoutSubviews() override;

private:
    Button* makeButton(int tag, const QString& name);
    // One half of the row: the icon, the figure above and the caption below, in the button's frame.
    void layoutHalf(int left, int width, ImageView* icon, QWidget* figure, QLabel* caption);

    Button* leftBtn_;
    ImageView* leftIcon_;
    FigureLabel* Integral_;
    QLabel* leftCaption_;
    Button* rightBtn_;
    ImageView* rightIcon_;
    QLabel* mylike_;
    QLabel* rightCaption_;
    QWidget* divider_;
    MidCellBtnClickDelegate* delegate_ = nullptr;
};

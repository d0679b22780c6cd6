#pragma once

#include "platform/ui/TableViewCell.h"

class FXCellClickDelegate;
class FXQuickView;

// The distribution centre's menu row: the tiles, whose taps it hands to its delegate.
class QuickMenuCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 90;

    QuickMenuCell(FXCellClickDelegate* delegate, QWidget* parent);

    FXQuickView* menuView() const { return menuView_; }

private:
    FXCellClickDelegate* delegate_;
    FXQuickView* menuView_;
};

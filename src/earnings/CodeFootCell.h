#pragma once

#include <QWidget>

class CommissionFootView;
class FXCellClickDelegate;

// The promotion page's share row; tells its delegate which tile was tapped.
class CodeFootCell : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 106;

    CodeFootCell(FXCellClickDelegate* delegate, QWidget* parent);

    CommissionFootView* menuView() const { return menuView_; }

private:
    CommissionFootView* menuView_;
};

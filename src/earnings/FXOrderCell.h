#pragma once

#include "earnings/FXOrderModer.h"
#include "platform/ui/TableViewCell.h"

class QLabel;

// A distribution order: when, its state, the commission, the distributor and the level and number.
class FXOrderCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 107;

    explicit FXOrderCell(QWidget* parent = nullptr);

    void setModel(const FXOrderModer& model);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* creatTime_;
    QLabel* orderStatus_;
    QLabel* commission_;
    QLabel* nickName_;
    QLabel* orderNum_;
};

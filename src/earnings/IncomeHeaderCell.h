/*
 * Declares the headline cell. Only the amount label is exposed, so the caption keeps the text the
 * constructor gives it.
 */
#pragma once

#include "platform/ui/TableViewCell.h"

class QLabel;

// The income's headline amount on the accent colour.
class IncomeHeaderCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 180;

    explicit IncomeHeaderCell(QWidget* parent = nullptr);

    QLabel* IncomeLabel() const { return incomeLabel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* caption_;
    QLabel* incomeLabel_;
};

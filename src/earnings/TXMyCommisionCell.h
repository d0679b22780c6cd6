#pragma once

#include "earnings/CommissionOModel.h"
#include "platform/ui/TableViewCell.h"

class QLabel;

// A commission source: the level and order number, the buyer, the amount, and the time split into
// its year and the rest.
class TXMyCommisionCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 60;

    // "2026-12-01 10:00" gives "2026" and "12-01 10:00"; shorter texts give what they have.
    static QString yearOf(const QString& time);
    static QString monthOf(const QString& time);

    explicit TXMyCommisionCell(QWidget* parent = nullptr);

    void setModel(const CommissionOModel& model);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* orderNum_;
    QLabel* nickname_;
    QLabel* money_;
    QLabel* year_;
    QLabel* timeMonth_;
};

/*
 * A table cell that shows a CommissionsModel through setModel, lays its labels out again in
 * resizeEvent whenever its size changes, and declares kHeight as its height in points.
 */
#pragma once

#include "earnings/CommissionsModel.h"
#include "platform/ui/TableViewCell.h"

class QLabel;

// The commission summary: the four amounts, each under its caption.
class CommissionCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 286;

    explicit CommissionCell(QWidget* parent = nullptr);

    void setModel(const CommissionsModel& model);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* top_;
    QList<QLabel*> captions_;
    QLabel* tyLabel_;
    QLabel* ddzLabel_;
    QLabel* successedLabel_;
    QLabel* wjsLabel_;
};

#pragma once

#include "earnings/MyTeamModel.h"
#include "platform/ui/TableViewCell.h"

class QLabel;

// A team member: name and phone, when the member joined, the commission the member brought and the
// size of the member's own team.
class MyTeamCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 70;

    explicit MyTeamCell(QWidget* parent = nullptr);

    const MyTeamModel& model() const { return model_; }
    void setModel(const MyTeamModel& model);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MyTeamModel model_;
    QLabel* nickNameLabel_;
    QLabel* registerTimeLabel_;
    QLabel* incomeLabel_;
    QLabel* memberLabel_;
};

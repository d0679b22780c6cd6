#pragma once

#include "platform/ui/TableViewCell.h"

class MsgModel;
class QLabel;

// A row of a message list: the time centred above a white card with the message's title and text.
class DetailMsgCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 146;

    // The row as its nib lays it out, awake.
    static DetailMsgCell* loadFromNib(QWidget* parent);
    // "— 2026-12-01 10:00 —"
    static QString timeText(const QString& time);

    QLabel* time() const { return time_; }
    QLabel* msgTitle() const { return msgTitle_; }
    QLabel* msgContent() const { return msgContent_; }

    void setModel(const MsgModel& model);

protected:
    void layoutSubviews() override;

private:
    explicit DetailMsgCell(QWidget* parent);

    QWidget* card_;
    QLabel* time_;
    QLabel* msgTitle_;
    QLabel* msgContent_;
};

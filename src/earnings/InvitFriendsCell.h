#pragma once

#include "earnings/MyInvitModel.h"
#include "platform/ui/TableViewCell.h"

#include <QList>
#include <QStringList>

class QLabel;

// A friend's order: promotion level, nickname, reward and state, time, in four equal columns.
class InvitFriendsCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 43;

    explicit InvitFriendsCell(QWidget* parent);

    void setModel(const MyInvitModel& model);
    const QStringList& textArray() const { return textArray_; }

private:
    MyInvitModel model_;
    QStringList textArray_;
    QList<QLabel*> labels_;
};

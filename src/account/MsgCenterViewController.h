#pragma once

#include "account/MsgModel.h"
#include "kit/SuperViewController.h"

#include <QList>
#include <QPointer>

class MessageCell;
class TableView;

// The message centre "消息中心": a row for the service's notices and one for the user's own
// messages, each with its latest line and time, asked for once as the screen loads, and a row to
// customer service. Each row opens its screen above a hidden tab bar.
class MsgCenterViewController : public SuperViewController
{
    Q_OBJECT

public:
    enum Row { kSysMsgRow, kMyMsgRow, kServiceRow, kRowCount };

    const QList<MsgModel>& SysMsgdataArray() const { return SysMsgdataArray_; }
    const QList<MsgModel>& MyMsgdataArray() const { return MyMsgdataArray_; }
    TableView* xy_TableView() const { return xy_TableView_; }
    MessageCell* cellAt(int row) const;

    void tableViewDidSelectRowAtIndexPath(int row);

protected:
    void viewDidLoad() override;

private:
    void initTableView();
    void loadMyMsgDataMethod();
    void loadSysMsgDataMethod();
    void loadMsgDataMethod(int type, QList<MsgModel>& kind);
    void reloadData();

    QList<MsgModel> SysMsgdataArray_;
    QList<MsgModel> MyMsgdataArray_;
    TableView* xy_TableView_ = nullptr;
    QList<QPointer<MessageCell>> rows_;
};

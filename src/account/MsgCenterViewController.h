#pragma once

#include "account/MsgModel.h"
#include "kit/SuperViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <QList>

class MessageCell;
class TableView;

// The message centre "消息中心": a row for the service's notices and one for the user's own
// messages, each with its latest line and time, asked for once as the screen loads, and a row to
// customer service. Each row opens its screen above a hidden tab bar.
class MsgCenterViewController : public SuperViewController,
                                public TableViewDataSource,
                                public TableViewDelegate
{
    Q_OBJECT

public:
    enum Row { kSysMsgRow, kMyMsgRow, kServiceRow, kRowCount };

    const QList<MsgModel>& SysMsgdataArray() const { return SysMsgdataArray_; }
    const QList<MsgModel>& MyMsgdataArray() const { return MyMsgdataArray_; }
    TableView* xy_TableView() const { return xy_TableView_; }
    MessageCell* cellAt(int row) const;

    int tableViewNumberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView, int row) override;
    void tableViewDidSelectRowAtIndexPath(TableView* tableView, int row) override;

protected:
    void viewDidLoad() override;

private:
    void initTableView();
    void loadMyMsgDataMethod();
    void loadSysMsgDataMethod();
    void loadMsgDataMethod(int type, QList<MsgModel>& kind);

    QList<MsgModel> SysMsgdataArray_;
    QList<MsgModel> MyMsgdataArray_;
    TableView* xy_TableView_ = nullptr;
};

#pragma once

#include "account/MsgModel.h"
#include "kit/SuperViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <QList>

class DetailMsgCell;
class TableView;

// One kind of messages, "我的消息" (1) or "系统通知" (2), asked for once as the screen loads and shown
// as they come, one card each (cards only for the messages in view). The table exists from the first
// successful reply on; a tap opens the message on a page of its own.
class NotificationViewController : public SuperViewController,
                                   public TableViewDataSource,
                                   public TableViewDelegate
{
    Q_OBJECT

public:
    static inline const QString kEmptyText = QStringLiteral("暂时还没有消息到达~");
    // The space above each card.
    static constexpr int kSectionHeaderHeight = 10;

    int type() const { return type_; }
    // Set before the screen is shown.
    void setType(int type) { type_ = type; }

    const QList<MsgModel>& dataArray() const { return dataArray_; }
    TableView* xy_TableView() const { return xy_TableView_; }
    // The card of the message, or nullptr while it is out of view.
    DetailMsgCell* cellAt(int row) const;

    int tableViewNumberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* tableViewCellForRowAtIndexPath(TableView* tableView, int row) override;
    void tableViewDidSelectRowAtIndexPath(TableView* tableView, int row) override;

protected:
    void viewDidLoad() override;

private:
    void loadMyMsgDataMethod();
    void showMessages(const JsonValue& data);
    void initTableView();

    int type_ = 0;
    QList<MsgModel> dataArray_;
    TableView* xy_TableView_ = nullptr;
};

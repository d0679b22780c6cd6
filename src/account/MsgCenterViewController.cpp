/*
 * Runs the message centre: a fixed three-row table whose first two rows each show the newest
 * message of one kind, and whose third row leads to customer service. viewDidLoad builds the table
 * first and only then sends both requests, because each reply callback reloads the table without
 * checking for it. Each reply replaces only its own member list. Cell building reads the front of
 * that list, or the row's fallback line when the list is empty. A tap pushes either the service
 * screen or the full list of that kind.
 */
#include "account/MsgCenterViewController.h"

#include "account/ContactWeViewController.h"
#include "account/MessageCell.h"
#include "account/MsgRequest.h"
#include "account/NotificationViewController.h"
#include "account/ScreenPush.h"
#include "kit/UITableViewRemoveEmptyCell.h"
#include "platform/ui/Hud.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"

namespace {
// Used both to register the cell factory and to dequeue, so the two calls must keep the same text.
const QString kCellIdentifier = QStringLiteral("MessageCell");

struct RowLook
{
    const char* icon;
    const char* title;
    // The line of a kind without messages, and of the customer-service row.
    const char* fallback;
};

// Indexed by the Row enum, so the entries must stay in kSysMsgRow, kMyMsgRow, kServiceRow order;
// sizing by kRowCount makes the compiler reject an extra entry.
const RowLook kRows[MsgCenterViewController::kRowCount] = {
    {"xttz", "系统通知", "系统消息"},
    {"wdxx", "我的消息", "我的消息"},
    {"ddzs", "客服中心", "有任何问题点我为您服务哦~"},
};
} // namespace

void MsgCenterViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    setTitle(QStringLiteral("消息中心"));
    // Must come before the requests: their callbacks call reloadData on xy_TableView_ directly.
    initTableView();
    loadMyMsgDataMethod();
    loadSysMsgDataMethod();
}

void MsgCenterViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    // Covers the whole size Window reports, with nothing taken off for bars.
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height());
    xy_TableView_->setRowHeight(MessageCell::kHeight);
    xy_TableView_->registerCell(kCellIdentifier,
                                [](QWidget* parent) { return MessageCell::loadFromNib(parent); });
    xy_TableView_->setDataSource(this);
    xy_TableView_->setDelegate(this);
    // Each row ends in its own line; no separators for the empty space below.
    UITableView::removeEmptyCellRows(xy_TableView_);
    xy_TableView_->reloadData();
}

void MsgCenterViewController::loadMyMsgDataMethod()
{
    // The member list is passed by reference, so the reply writes straight into the list the cells
    // read.
    loadMsgDataMethod(MsgRequest::kMyMsg, MyMsgdataArray_);
}

void MsgCenterViewController::loadSysMsgDataMethod()
{
    loadMsgDataMethod(MsgRequest::kSysMsg, SysMsgdataArray_);
}

// Each reply updates only its own kind; the two are in flight together.
void MsgCenterViewController::loadMsgDataMethod(int type, QList<MsgModel>& kind)
{
    MsgRequest::send(type, this, [this, &kind](const JsonValue& data) {
        // A success without data still ends the wait.
        Hud::progress().dismiss();
        // Cleared before the data check, so a success without data leaves the kind empty instead
        // of keeping an earlier reply's messages.
        kind.clear();
        if (data.isMissing())
            return;
        // Only the first element is ever shown, as the row's latest line and time.
        kind = MsgModel::listFrom(data);
        xy_TableView_->reloadData();
    });
}

MessageCell* MsgCenterViewController::cellAt(int row) const
{
    // The cast holds because the only cell type registered under kCellIdentifier is a MessageCell.
    return static_cast<MessageCell*>(xy_TableView_->cellForRowAtIndexPath(row));
}

int MsgCenterViewController::tableViewNumberOfRowsInSection(TableView*, int)
{
    // Always three rows, whether or not any reply has arrived.
    return kRowCount;
}

TableViewCell* MsgCenterViewController::tableViewCellForRowAtIndexPath(TableView* tableView, int row)
{
    auto* cell =
        static_cast<MessageCell*>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier, row));
    // row indexes kRows directly, so it must lie in [0, kRowCount).
    const RowLook& look = kRows[row];
    // The service row has no list, so it always takes its fallback line and an empty time.
    const QList<MsgModel>* kind = row == kSysMsgRow  ? &SysMsgdataArray_
                                  : row == kMyMsgRow ? &MyMsgdataArray_
                                                     : nullptr;
    // For example, with no messages of the user's own, the second row shows "我的消息" and no time.
    const bool latest = kind && !kind->isEmpty();
    // Icon names are ASCII and read as Latin-1; the titles and fallbacks hold Chinese text and are
    // read as UTF-8.
    cell->setRow(QString::fromLatin1(look.icon), QString::fromUtf8(look.title),
                 latest ? kind->first().msg : QString::fromUtf8(look.fallback),
                 latest ? kind->first().time : QString());
    return cell;
}

void MsgCenterViewController::tableViewDidSelectRowAtIndexPath(TableView*, int row)
{
    if (row == kServiceRow) {
        ScreenPush::pushHidingBottomBar(*this, std::make_unique<ContactWeViewController>(), true);
        return;
    }
    // Ignores any row outside the enum.
    if (row != kSysMsgRow && row != kMyMsgRow)
        return;
    auto list = std::make_unique<NotificationViewController>();
    // The list screen reads its type in viewDidLoad, so it is set here, before the push.
    list->setType(row == kSysMsgRow ? MsgRequest::kSysMsg : MsgRequest::kMyMsg);
    ScreenPush::pushHidingBottomBar(*this, std::move(list), true);
}

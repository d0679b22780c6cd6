#include "account/MsgCenterViewController.h"

#include "account/ContactWeViewController.h"
#include "account/MessageCell.h"
#include "account/MsgRequest.h"
#include "account/NotificationViewController.h"
#include "account/ScreenPush.h"
#include "platform/ui/Hud.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"

namespace {
struct RowLook
{
    const char* icon;
    const char* title;
    // The line of a kind without messages, and of the customer-service row.
    const char* fallback;
};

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
    initTableView();
    loadMyMsgDataMethod();
    loadSysMsgDataMethod();
}

void MsgCenterViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height());
    xy_TableView_->setRowHeight(MessageCell::kHeight);
    // Each row ends in its own line; no separators for the empty space below.
    xy_TableView_->setTableFooterView(new QWidget);
    xy_TableView_->tableFooterView()->resize(screen.width(), 0);
    reloadData();
}

void MsgCenterViewController::loadMyMsgDataMethod()
{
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
        kind.clear();
        if (data.isMissing())
            return;
        kind = MsgModel::listFrom(data);
        reloadData();
    });
}

MessageCell* MsgCenterViewController::cellAt(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_.at(row).data() : nullptr;
}

void MsgCenterViewController::reloadData()
{
    for (const QPointer<MessageCell>& row : std::as_const(rows_)) {
        if (row) {
            row->hide();
            row->deleteLater();
        }
    }
    rows_.clear();
    const int height = xy_TableView_->rowHeight();
    for (int row = 0; row < kRowCount; ++row) {
        MessageCell* cell = MessageCell::loadFromNib(xy_TableView_->contentView());
        const RowLook& look = kRows[row];
        const QList<MsgModel>* kind = row == kSysMsgRow  ? &SysMsgdataArray_
                                      : row == kMyMsgRow ? &MyMsgdataArray_
                                                         : nullptr;
        const bool latest = kind && !kind->isEmpty();
        cell->setRow(QString::fromLatin1(look.icon), QString::fromUtf8(look.title),
                     latest ? kind->first().msg : QString::fromUtf8(look.fallback),
                     latest ? kind->first().time : QString());
        cell->setGeometry(0, xy_TableView_->rowsTop() + row * height, xy_TableView_->width(), height);
        cell->show();
        new TapRecognizer(cell, [this, row] { tableViewDidSelectRowAtIndexPath(row); });
        rows_.append(cell);
    }
    xy_TableView_->setRowsHeight(kRowCount * height);
}

void MsgCenterViewController::tableViewDidSelectRowAtIndexPath(int row)
{
    if (row == kServiceRow) {
        ScreenPush::pushHidingBottomBar(*this, std::make_unique<ContactWeViewController>(), true);
        return;
    }
    if (row != kSysMsgRow && row != kMyMsgRow)
        return;
    auto list = std::make_unique<NotificationViewController>();
    list->setType(row == kSysMsgRow ? MsgRequest::kSysMsg : MsgRequest::kMyMsg);
    ScreenPush::pushHidingBottomBar(*this, std::move(list), true);
}

/*
 * Lists one kind of message. viewDidLoad picks the title from type_ and sends the request, so
 * setType must come first. showMessages replaces the list, then shows the empty notice or
 * dismisses the HUD. It builds the table the first time it runs and reloads it every time. A tap
 * hands the row's id, text and title to a detail page, so that page can show the message at once.
 */
#include "account/NotificationViewController.h"

#include "account/DetailMsgCell.h"
#include "account/MineStyle.h"
#include "account/MsgDetailViewController.h"
#include "account/MsgRequest.h"
#include "account/ScreenPush.h"
#include "kit/UITableViewRemoveEmptyCell.h"
#include "platform/ui/Hud.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"

namespace {
constexpr int kBarsHeight = 64;
const QString kCellIdentifier = QStringLiteral("DetailMsgCell");
} // namespace

void NotificationViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    // Any type other than 1 or 2 leaves the title unset.
    if (type_ == MsgRequest::kMyMsg)
        setTitle(QStringLiteral("我的消息"));
    else if (type_ == MsgRequest::kSysMsg)
        setTitle(QStringLiteral("系统通知"));
    loadMyMsgDataMethod();
}

void NotificationViewController::loadMyMsgDataMethod()
{
    MsgRequest::send(type_, this, [this](const JsonValue& data) { showMessages(data); });
}

void NotificationViewController::showMessages(const JsonValue& data)
{
    dataArray_ = MsgModel::listFrom(data);
    // An empty reply still builds the table, which then has no rows beneath the notice.
    if (dataArray_.isEmpty())
        Hud::progress().showInfo(kEmptyText);
    else
        Hud::progress().dismiss();
    // Safe on every reply: initTableView returns early once the table exists.
    initTableView();
    xy_TableView_->reloadData();
}

void NotificationViewController::initTableView()
{
    if (xy_TableView_)
        return;
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    // Leaves 64 off the height; for example, a 667 screen gives 603.
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    xy_TableView_->setRowHeight(DetailMsgCell::kHeight);
    xy_TableView_->setSectionHeaderHeight(kSectionHeaderHeight);
    xy_TableView_->setShowsVerticalScrollIndicator(false);
    xy_TableView_->setShowsHorizontalScrollIndicator(false);
    xy_TableView_->setBackgroundColor(MineStyle::kTableBackground);
    xy_TableView_->registerCell(kCellIdentifier,
                                [](QWidget* parent) { return DetailMsgCell::loadFromNib(parent); });
    xy_TableView_->setDataSource(this);
    xy_TableView_->setDelegate(this);
    UITableView::removeEmptyCellRows(xy_TableView_);
    // Needed because the table is created after its parent is already visible, and Qt keeps such
    // children hidden until they are shown.
    xy_TableView_->show();
}

DetailMsgCell* NotificationViewController::cellAt(int row) const
{
    // Null before the first successful reply, since the table does not yet exist.
    return xy_TableView_ ? static_cast<DetailMsgCell*>(xy_TableView_->cellForRowAtIndexPath(row)) : nullptr;
}

int NotificationViewController::tableViewNumberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(dataArray_.size());
}

TableViewCell* NotificationViewController::tableViewCellForRowAtIndexPath(TableView* tableView, int row)
{
    auto* cell =
        static_cast<DetailMsgCell*>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier, row));
    // at() requires row to be below the row count that tableViewNumberOfRowsInSection reported.
    cell->setModel(dataArray_.at(row));
    return cell;
}

void NotificationViewController::tableViewDidSelectRowAtIndexPath(TableView*, int row)
{
    // Guards against a tap on a row the current list no longer holds.
    if (row < 0 || row >= dataArray_.size())
        return;
    const MsgModel& message = dataArray_.at(row);
    auto page = std::make_unique<MsgDetailViewController>();
    page->setType(type_);
    page->setMsgId(message.id);
    // The detail page shows this text and title in viewDidLoad, without waiting for a request.
    page->setMsgDetails(message.msg);
    page->setTitle(message.title);
    ScreenPush::pushHidingBottomBar(*this, std::move(page), true);
}

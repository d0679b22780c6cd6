#include "account/NotificationViewController.h"

#include "account/DetailMsgCell.h"
#include "account/MineStyle.h"
#include "account/MsgDetailViewController.h"
#include "account/MsgRequest.h"
#include "account/ScreenPush.h"
#include "platform/ui/Hud.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"

namespace {
constexpr int kBarsHeight = 64;
} // namespace

void NotificationViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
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
    if (dataArray_.isEmpty())
        Hud::progress().showInfo(kEmptyText);
    else
        Hud::progress().dismiss();
    initTableView();
    reloadData();
}

void NotificationViewController::initTableView()
{
    if (xy_TableView_)
        return;
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    xy_TableView_->setRowHeight(kSectionHeaderHeight + DetailMsgCell::kHeight);
    xy_TableView_->setShowsVerticalScrollIndicator(false);
    xy_TableView_->setShowsHorizontalScrollIndicator(false);
    xy_TableView_->setBackgroundColor(MineStyle::kTableBackground);
    xy_TableView_->setTableFooterView(new QWidget);
    xy_TableView_->tableFooterView()->resize(screen.width(), 0);
    xy_TableView_->show();
}

DetailMsgCell* NotificationViewController::cellAt(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_.at(row).data() : nullptr;
}

// One section per message: a gap, then its card.
void NotificationViewController::reloadData()
{
    for (const QPointer<DetailMsgCell>& cell : std::as_const(rows_)) {
        if (cell) {
            cell->hide();
            cell->deleteLater();
        }
    }
    rows_.clear();
    const int pitch = xy_TableView_->rowHeight();
    for (int row = 0; row < dataArray_.size(); ++row) {
        DetailMsgCell* cell = DetailMsgCell::loadFromNib(xy_TableView_->contentView());
        cell->setModel(dataArray_.at(row));
        cell->setGeometry(0, xy_TableView_->rowsTop() + row * pitch + kSectionHeaderHeight,
                          xy_TableView_->width(), DetailMsgCell::kHeight);
        cell->show();
        new TapRecognizer(cell, [this, row] { tableViewDidSelectRowAtIndexPath(row); });
        rows_.append(cell);
    }
    xy_TableView_->setRowsHeight(static_cast<int>(dataArray_.size()) * pitch);
}

void NotificationViewController::tableViewDidSelectRowAtIndexPath(int row)
{
    if (row < 0 || row >= dataArray_.size())
        return;
    const MsgModel& message = dataArray_.at(row);
    auto page = std::make_unique<MsgDetailViewController>();
    page->setType(type_);
    page->setMsgId(message.id);
    page->setMsgDetails(message.msg);
    page->setTitle(message.title);
    ScreenPush::pushHidingBottomBar(*this, std::move(page), true);
}

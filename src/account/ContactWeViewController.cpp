/*
 * Shows two tappable rows over a table view, rebuilt from user defaults each time the screen
 * appears. The online row pushes a web page, and the phone row opens a confirmation alert whose
 * button 1 dials. Both stored addresses are checked with ContactAddress before use, and one that
 * fails is only logged. The alert's callback is guarded by this controller and reads the number
 * again.
 */
#include "account/ContactWeViewController.h"

#include "account/ContactAddress.h"
#include "account/ContactCell.h"
#include "account/MineStyle.h"
#include "account/ScreenPush.h"
#include "kit/MyAlertView.h"
#include "kit/MyWebViewController.h"
#include "platform/foundation/Guarded.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"
#include "service/ServerSettings.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
constexpr int kSectionTop = 20;

QString stored(const QString& key)
{
    return UserDefaults::standardUserDefaults().stringForKey(key);
}
} // namespace

ContactWeViewController::ContactWeViewController()
{
    setTitle(QStringLiteral("联系客服"));
}

QString ContactWeViewController::phoneRowText(const QString& phone)
{
    return QStringLiteral("联系电话: %1").arg(phone);
}

QString ContactWeViewController::callMessage(const QString& phone)
{
    return QStringLiteral("%1\n工作时间内拨打(周一至周六 8:00-18:00)").arg(phone);
}

void ContactWeViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initTableView();
}

// The settings may have changed since the screen was last shown.
void ContactWeViewController::viewWillAppear(bool animated)
{
    SuperViewController::viewWillAppear(animated);
    reloadData();
}

void ContactWeViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height());
    xy_TableView_->setBackgroundColor(MineStyle::kTableBackground);
    xy_TableView_->setRowHeight(ContactCell::kHeight);
    xy_TableView_->setTableFooterView(new QWidget);
    xy_TableView_->tableFooterView()->resize(screen.width(), 0);
}

ContactCell* ContactWeViewController::cellAt(int row) const
{
    // An out-of-range row gives null, and so does a cell already deleted, through its QPointer.
    return row >= 0 && row < rows_.size() ? rows_.at(row).data() : nullptr;
}

void ContactWeViewController::reloadData()
{
    for (const QPointer<ContactCell>& cell : std::as_const(rows_)) {
        if (cell) {
            // Old cells are hidden at once, so they vanish before deleteLater removes them on a
            // later turn of the event loop.
            cell->hide();
            cell->deleteLater();
        }
    }
    rows_.clear();
    const int height = xy_TableView_->rowHeight();
    // Cells are placed by hand below the rows' top plus a 20-point gap: with 50-point rows, row 1
    // sits at rowsTop + 70.
    for (int row = 0; row < kRowCount; ++row) {
        auto* cell = new ContactCell(xy_TableView_->contentView());
        if (row == kOnlineRow)
            cell->setRow(QStringLiteral("zxkf"), QStringLiteral("在线客服"));
        else
            cell->setRow(QStringLiteral("lxdh"), phoneRowText(stored(ServerSettings::kContactPhone)));
        cell->setGeometry(0, xy_TableView_->rowsTop() + kSectionTop + row * height, xy_TableView_->width(),
                          height);
        cell->show();
        // The row index is captured by value, so each recognizer reports its own row.
        new TapRecognizer(cell, [this, row] { tableViewDidSelectRowAtIndexPath(row); });
        rows_.append(cell);
    }
    // The content height covers the gap and every row: 20 + kRowCount × 50.
    xy_TableView_->setRowsHeight(kSectionTop + kRowCount * height);
}

void ContactWeViewController::tableViewDidSelectRowAtIndexPath(int row)
{
    // Any other row index does nothing.
    if (row == kOnlineRow)
        openOnlineService();
    else if (row == kPhoneRow)
        confirmCall();
}

void ContactWeViewController::openOnlineService()
{
    const QString address = stored(ServerSettings::kContactUs);
    // A stored value that is not an http or https address with a host is logged and ignored, so
    // nothing else is opened.
    if (!ContactAddress::isWebAddress(address)) {
        Log::write(QStringLiteral("the online service address is no web address: %1").arg(address));
        return;
    }
    auto page = std::make_unique<MyWebViewController>();
    page->setOpenUrl(address);
    // Ownership of the page moves to ScreenPush, which pushes it with the bottom bar hidden.
    ScreenPush::pushHidingBottomBar(*this, std::move(page), false);
}

void ContactWeViewController::confirmCall()
{
    const QString phone = stored(ServerSettings::kContactPhone);
    if (!ContactAddress::isPhoneNumber(phone)) {
        Log::write(QStringLiteral("the service phone is no phone number: %1").arg(phone));
        return;
    }
    // guarded wraps the callback, so it does nothing if this controller is gone when a button is
    // pressed.
    Alert::present(MyAlertView::alertViewWithTitle(
        QStringLiteral("客服电话"), callMessage(phone),
        guarded(this, [this](qint64 index) { alertViewClickedButtonAtIndex(index); }), QStringLiteral("取消"),
        {QStringLiteral("拨出")}));
}

void ContactWeViewController::alertViewClickedButtonAtIndex(qint64 buttonIndex)
{
    // The number is read again: the settings may have changed while the alert was up.
    const QString phone = stored(ServerSettings::kContactPhone);
    // Only button index 1 dials; any other index, or a number that no longer passes the check,
    // does nothing.
    if (buttonIndex != 1 || !ContactAddress::isPhoneNumber(phone))
        return;
    QDesktopServices::openUrl(QUrl(QStringLiteral("tel:%1").arg(phone)));
}

/*
 * Builds the profile screen as a fixed stack of widgets in a table view's content area, fills them
 * from the profile cache and keeps cache and rows in step with the service. viewDidLoad registers
 * the "EditProfile" observer, builds the widgets, snapshots the accepted local edits, shows the
 * cache and then asks the service. Each arriving profile refreshes the cache, the snapshot and the
 * rows in that order. A successful update takes the current edits as accepted, and a refusal
 * restores the last snapshot.
 */
#include "account/ProfileViewController.h"

#include "account/MineStyle.h"
#include "account/ProfileCell.h"
#include "account/ProfileRequest.h"
#include "account/ProfileRows.h"
#include "account/ProfileUpdate.h"
#include "account/UserPictureCell.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"

#include <QLabel>

namespace {
// Taken off the screen height so the table ends above the bars.
constexpr int kBarsHeight = 64;
const QColor kHeaderColor(240, 240, 240);

QList<ProfileRow> textRows()
{
    // The nickname comes first, then the account rows; rows_ is built and indexed in this same
    // order.
    return QList<ProfileRow>{ProfileRows::nickname()} + ProfileRows::account();
}
} // namespace

ProfileViewController::ProfileViewController()
{
    setTitle(QStringLiteral("个人资料"));
}

void ProfileViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    // Registered before the widgets exist; reloadData returns early until xy_TableView_ is set, so
    // a callback arriving that early touches no row.
    ProfileUpdate::observeEditProfile(
        this, [this] { updated(); }, [this] { refused(); });
    initTableView();
    // Taken before any profile arrives, so a refusal before the first answer puts back what the
    // cache held when the screen opened.
    accepted_ = ProfileCache::localEdits();
    reloadData();
    loadDataMethod();
}

void ProfileViewController::initTableView()
{
    const QSize screen = Window::screenSize();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    xy_TableView_->setBackgroundColor(MineStyle::kTableBackground);
    xy_TableView_->setTableFooterView(new QWidget);
    xy_TableView_->tableFooterView()->resize(screen.width(), 0);

    // Rows are stacked from the top: the 10-point first header, the picture, the nickname row, the
    // 30-point account header, then the account rows. With five account rows the total height is
    // 10 + picture + 55 + 30 + 5 × 55, or 370 plus the picture height.
    int y = xy_TableView_->rowsTop() + kFirstHeaderHeight;
    pictureCell_ = UserPictureCell::loadFromNib(xy_TableView_->contentView());
    pictureCell_->setGeometry(0, y, screen.width(), UserPictureCell::kHeight);
    y += UserPictureCell::kHeight;
    const QList<ProfileRow> rows = textRows();
    rows_ << addRow(y, rows.first());
    accountHeader(y);
    y += kAccountHeaderHeight;
    // Starts at 1 because the nickname row at index 0 is already placed above the header.
    for (qsizetype i = 1; i < rows.size(); ++i)
        rows_ << addRow(y, rows.at(i));
    xy_TableView_->setRowsHeight(y - xy_TableView_->rowsTop());
}

// Advances the caller's y by one row height, so consecutive calls stack the rows.
ProfileCell* ProfileViewController::addRow(int& y, const ProfileRow& row)
{
    auto* cell = ProfileCell::loadFromNib(xy_TableView_->contentView());
    cell->setGeometry(0, y, xy_TableView_->width(), ProfileCell::kHeight);
    MineStyle::setBackground(cell, Qt::white);
    cell->leftLbl()->setText(row.left);
    cell->moreImg()->setVisible(row.open != nullptr);
    if (row.open) {
        // The function pointer is copied into the closure because row refers to a local list that
        // is gone by the time of the tap.
        new TapRecognizer(cell, [this, open = row.open] {
            std::unique_ptr<ViewController> screen = open();
            screen->setHidesBottomBarWhenPushed(true);
            // Without a navigation controller the new screen is dropped when the unique_ptr leaves
            // scope.
            if (NavigationController* navigation = navigationController())
                navigation->pushViewController(std::move(screen), true);
        });
    }
    y += ProfileCell::kHeight;
    return cell;
}

// Does not move y; the caller adds the header height itself.
QWidget* ProfileViewController::accountHeader(int y)
{
    auto* header = new QWidget(xy_TableView_->contentView());
    header->setGeometry(0, y, xy_TableView_->width(), kAccountHeaderHeight);
    MineStyle::setBackground(header, kHeaderColor);
    auto* label = new QLabel(QStringLiteral("账号"), header);
    label->setFont(Font::systemFontOfSize(16));
    label->setGeometry(10, 0, 60, kAccountHeaderHeight);
    return header;
}

void ProfileViewController::reloadData()
{
    if (!xy_TableView_)
        return;
    pictureCell_->showAvatar(ProfileCache::value(ProfileCache::kHeadImg));
    const QList<ProfileRow> rows = textRows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ProfileRows::Shown shown = ProfileRows::rightText(rows.at(i));
        // Relies on rows_ matching textRows() index for index.
        rows_.at(i)->rightLbl()->setText(shown.text);
        MineStyle::setTextColor(rows_.at(i)->rightLbl(),
                                shown.placeholder ? MineStyle::kAccent : MineStyle::kGrey);
    }
}

void ProfileViewController::loadDataMethod()
{
    // This request shows the progress HUD, so the block takes it down once the profile is in.
    ProfileRequest::getUserInfo(this, [this](const ProfileModel& model) {
        profileArrived(model);
        Hud::progress().dismiss();
    });
}

void ProfileViewController::refreshAfterUpdate()
{
    // Quiet, so the HUD with the success text is left alone and no dismiss is needed.
    ProfileRequest::getUserInfo(
        this, [this](const ProfileModel& model) { profileArrived(model); }, ProfileRequest::Progress::Quiet);
}

void ProfileViewController::profileArrived(const ProfileModel& model)
{
    model_ = model;
    // The cache is refreshed before the snapshot is taken, so the snapshot holds what the service
    // just returned.
    ProfileCache::shortRefresh(model);
    accepted_ = ProfileCache::localEdits();
    reloadData();
}

// The rows show what the service accepted even when the refresh that follows fails.
void ProfileViewController::updated()
{
    // After a success the current local edits are what the service accepted; they become the state
    // a later refusal falls back to.
    accepted_ = ProfileCache::localEdits();
    reloadData();
    refreshAfterUpdate();
}

void ProfileViewController::refused()
{
    // Undoes the refused edit in the cache before the rows are redrawn from it.
    ProfileCache::restore(accepted_);
    reloadData();
    // An edit made before the profile came in is refused; the next one goes once it is here.
    if (!ProfileCache::isLoaded())
        refreshAfterUpdate();
}

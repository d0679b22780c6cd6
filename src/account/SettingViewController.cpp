/*
 * Builds the settings screen: a fixed, non-scrolling 250-high table, a logout button just below
 * it, and a footer with the logo and company line near the bottom. Rows are SettingCells placed by
 * hand in the table's content view. Each carries a TapRecognizer that hands its section and row to
 * tableViewDidSelectRowAtIndexPath. That method clears the cache for the cache row and otherwise
 * pushes SettingRows' target above a hidden tab bar. cellAt finds rows by the "section" and "row"
 * properties set on them.
 */
#include "account/SettingViewController.h"

#include "account/AccentButton.h"
#include "account/CacheCleaner.h"
#include "account/LoginSession.h"
#include "account/MineStyle.h"
#include "account/ScreenPush.h"
#include "account/SettingCell.h"
#include "account/SettingRows.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"
#include "service/ServerSettings.h"

#include <QLabel>
#include <QRandomGenerator>

namespace {
constexpr int kTableHeight = 250;
constexpr int kFirstHeaderHeight = 10;
constexpr int kLogoWidth = 45;
constexpr int kLogoHeight = 15;
const QColor kCompanyGrey = QColor::fromRgbF(0.6941f, 0.6941f, 0.6941f);
} // namespace

SettingViewController::SettingViewController()
{
    setTitle(QStringLiteral("设置"));
}

QString SettingViewController::companyLine(const QString& companyName)
{
    // A stored name N gives "©N"; an empty or missing name gives an empty line.
    return companyName.isEmpty() ? QString() : QStringLiteral("©%1").arg(companyName);
}

void SettingViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    setBackgroundColor(MineStyle::kTableBackground);
    initTableView();

    Button* logout = AccentButton::create(view(), QStringLiteral("退出登录"), 1);
    // The button starts 5 below the table, at 255, and is 45 high.
    logout->setGeometry(15, kTableHeight + 5, Window::screenSize().width() - 30, 45);
    connect(logout, &QAbstractButton::clicked, this, &SettingViewController::clickToLougoutMethod);
    initFooter();
}

void SettingViewController::initTableView()
{
    const int width = Window::screenSize().width();
    xy_TableView_ = new TableView(view());
    xy_TableView_->setObjectName(QStringLiteral("xy_TableView"));
    xy_TableView_->setGeometry(0, 0, width, kTableHeight);
    xy_TableView_->setBackgroundColor(MineStyle::kTableBackground);
    xy_TableView_->setShowsVerticalScrollIndicator(false);
    xy_TableView_->setScrollEnabled(false);
    xy_TableView_->setRowHeight(SettingCell::kHeight);
    xy_TableView_->setTableFooterView(new QWidget);
    // A zero-height footer, so the table shows no space under its last row.
    xy_TableView_->tableFooterView()->resize(width, 0);
    reloadData();
}

void SettingViewController::initFooter()
{
    const QSize screen = Window::screenSize();
    auto* footer = new QWidget(view());
    // The footer's top is 120 above the screen's bottom; the company line sits 18 into it, 3 under
    // the 15-high logo.
    footer->setGeometry(0, screen.height() - 120, screen.width(), 50);
    auto* logo = new ImageView(ImageLibrary::named(QStringLiteral("logo")), footer);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(screen.width() / 2 - kLogoWidth / 2, 0, kLogoWidth, kLogoHeight);
    companyLabel_ = new QLabel(
        companyLine(UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kCompanyName)), footer);
    MineStyle::style(companyLabel_, QStringLiteral("companyLine"), 13, kCompanyGrey);
    companyLabel_->setAlignment(Qt::AlignCenter);
    companyLabel_->setGeometry(0, kLogoHeight + 3, screen.width(), 21);
}

SettingCell* SettingViewController::cellAt(int section, int row) const
{
    for (const QPointer<SettingCell>& cell : rows_) {
        // Cells from an earlier reload may already be deleted, and their null pointers are
        // skipped.
        if (cell && cell->property("section").toInt() == section && cell->property("row").toInt() == row)
            return cell;
    }
    return nullptr;
}

// Section 0 starts below its header; section 1's header is too thin to see.
void SettingViewController::reloadData()
{
    // deleteLater waits for the event loop, so old cells are hidden at once to avoid showing both
    // sets until then.
    for (const QPointer<SettingCell>& cell : std::as_const(rows_)) {
        if (cell) {
            cell->hide();
            cell->deleteLater();
        }
    }
    // Cleared so cellAt only ever finds the current rows.
    rows_.clear();
    // With rowsTop 0, the cache row is at 10 and the three others at 65, 120 and 175, leaving top
    // at 230.
    int top = xy_TableView_->rowsTop() + kFirstHeaderHeight;
    for (int section = 0; section < SettingRows::sectionCount(); ++section) {
        for (int row = 0; row < SettingRows::rowCount(section); ++row) {
            const SettingRows::Row look = SettingRows::rowAt(section, row);
            SettingCell* cell = SettingCell::loadFromNib(xy_TableView_->contentView());
            cell->setProperty("section", section);
            cell->setProperty("row", row);
            cell->leftLbl()->setText(look.title);
            cell->moreImg()->setVisible(look.arrow);
            cell->setGeometry(0, top, xy_TableView_->width(), SettingCell::kHeight);
            cell->show();
            // Section and row are captured by value, so each tap reports the cell's own position.
            new TapRecognizer(cell, [this, section, row] { tableViewDidSelectRowAtIndexPath(section, row); });
            rows_.append(cell);
            top += SettingCell::kHeight;
        }
    }
    // The rows' height counts the first header, 230 in the example above.
    xy_TableView_->setRowsHeight(top - xy_TableView_->rowsTop());
}

void SettingViewController::tableViewDidSelectRowAtIndexPath(int section, int row)
{
    if (SettingRows::isCacheRow(section, row)) {
        clearFile();
        return;
    }
    // A position without a target yields null, which pushHidingBottomBar ignores.
    ScreenPush::pushHidingBottomBar(*this, SettingRows::target(section, row), true);
}

void SettingViewController::clickToLougoutMethod()
{
    LoginSession::logout(this);
}

// Each cache is emptied by its owner; the success shows once all of them are done and the random
// one to four seconds have passed.
void SettingViewController::clearFile()
{
    Hud::progress().show(kClearingText);
    reloadData();
    // The low two bits give 0 to 3, so the wait is 1 to 4 seconds, passed in milliseconds: 3 gives
    // 3000.
    const qint64 seconds = (QRandomGenerator::global()->generate() & 3) + 1;
    CacheCleaner::clear(CacheCleaner::appCaches(), seconds * 1000, this, [this] { clearCachSuccess(); });
}

void SettingViewController::clearCachSuccess()
{
    Hud::progress().showSuccess(kClearedText);
}

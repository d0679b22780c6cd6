/*
 * A test page for the trade SDK's login. The constructor pairs six row titles with six action
 * names. viewDidLoad lays out one tappable row per title. A tap maps the title back to its index
 * and calls the member at that index in a fixed action list. Three rows reach loginOverPage; one
 * opens the login on a separate window held in window_; one logs out; one pushes a web page. That
 * window goes on disappearance, on destruction or when its login ends, each time through
 * releaseWindow.
 */
#include "account/ALBBLoginViewController.h"

#include "account/ALBBLoginReport.h"
#include "kit/MyWebViewController.h"
#include "platform/foundation/Guarded.h"
#include "platform/foundation/Log.h"
#include "platform/sdk/MarketplacePages.h"
#include "platform/sdk/TradeLoginService.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"

#include <QLabel>

namespace {
// The height of each row. The table's row height and the row stride, 55 plus a one-point gap, both
// come from it.
constexpr int kRowHeight = 55;

// Builds one white row: the title at 17 points, the detail in grey at 12 points under it, and a
// chevron at the right edge. The row's object name is its title. The labels leave 50 points free
// on the right for the chevron; a width of 375 gives labels 325 wide and puts the chevron at x
// 347.
QWidget* rowView(QWidget* parent, const QString& title, const QString& detail, int y, int width)
{
    auto* row = new QWidget(parent);
    row->setObjectName(title);
    row->setGeometry(0, y, width, kRowHeight);
    row->setAutoFillBackground(true);
    row->setStyleSheet(QStringLiteral("background:white"));
    auto* text = new QLabel(title, row);
    text->setFont(Font::systemFontOfSize(17));
    text->setGeometry(15, 6, width - 50, 24);
    auto* detailText = new QLabel(detail, row);
    detailText->setFont(Font::systemFontOfSize(12));
    detailText->setStyleSheet(QStringLiteral("color:#8e8e93"));
    detailText->setGeometry(15, 30, width - 50, 18);
    auto* disclosure = new QLabel(QStringLiteral("›"), row);
    disclosure->setStyleSheet(QStringLiteral("color:#c7c7cc"));
    disclosure->setFont(Font::systemFontOfSize(22));
    disclosure->setGeometry(width - 28, 0, 20, kRowHeight);
    return row;
}
} // namespace

// titles_ and classNames_ are parallel lists, with index i of each describing the same row. The
// action list in didSelectRow must keep this order too. The default callbacks report through
// ALBBLoginReport.
ALBBLoginViewController::ALBBLoginViewController()
    : titles_{QStringLiteral("标准登录"),     QStringLiteral("H5登录"),
              QStringLiteral("隐藏回退按钮"), QStringLiteral("根窗口登录"),
              QStringLiteral("注销登录"),     QStringLiteral("(new)webview免登淘宝")},
      classNames_{QStringLiteral("showLogin"),
                  QStringLiteral("showLogin_notUseTaobaoAppLogin"),
                  QStringLiteral("showLogin_isBackButtonHidden"),
                  QStringLiteral("showLoginOnRootView"),
                  QStringLiteral("logout"),
                  QStringLiteral("bindWebViewTaobaoLoginService")},
      loginSuccessCallback_(&ALBBLoginReport::loggedIn), loginFailedCallback_(&ALBBLoginReport::failed)
{
    setTitle(QStringLiteral("淘宝登陆"));
}

// Releasing here keeps a window still on screen from outliving the page.
ALBBLoginViewController::~ALBBLoginViewController()
{
    releaseWindow();
}

QString ALBBLoginViewController::testPageUrl()
{
    return MarketplacePages::address(TradeSdk::shared().marketplaceUrl(), MarketplacePages::kCart).toString();
}

// Rows start 20 points below rowsTop and step by 56: row 0 sits at rowsTop + 20 and row 5 at
// rowsTop + 300. The content height is 20 + 6 × 56 = 356.
void ALBBLoginViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setStyleSheet(QStringLiteral("background:rgb(239,239,244)"));
    tableView_ = new TableView(view());
    tableView_->setGeometry(view()->rect());
    tableView_->setRowHeight(kRowHeight);
    const int width = view()->width();
    for (int i = 0; i < titles_.size(); ++i) {
        QWidget* row = rowView(tableView_->contentView(), titles_[i], classNames_[i],
                               tableView_->rowsTop() + 20 + i * (kRowHeight + 1), width);
        const QString text = titles_[i];
        // The tap captures the title by value, not the index; didSelectRow looks the index up
        // again.
        new TapRecognizer(row, [this, text] { didSelectRow(text); });
    }
    tableView_->setRowsHeight(20 + int(titles_.size()) * (kRowHeight + 1));
}

void ALBBLoginViewController::didSelectRow(const QString& text)
{
    const QList<void (ALBBLoginViewController::*)()> actions{
        &ALBBLoginViewController::showLogin,
        &ALBBLoginViewController::showLoginH5,
        &ALBBLoginViewController::showLoginH5_BackConfig,
        &ALBBLoginViewController::showLoginH5_RootView_BackConfig,
        &ALBBLoginViewController::logout,
        &ALBBLoginViewController::bindWebViewTaobaoLoginService};
    // A duplicate title would always resolve to its first row, and an unknown title does nothing.
    // The actions list must stay in the order of titles_ and be at least as long.
    const qsizetype row = titles_.indexOf(text);
    if (row >= 0)
        (this->*actions[row])();
}

// The stand-in has no Taobao app and always signs in on its web page, with a back button: the
// first three rows show the same login.
void ALBBLoginViewController::showLogin()
{
    loginOverPage();
}

void ALBBLoginViewController::showLoginH5()
{
    loginOverPage();
}

void ALBBLoginViewController::showLoginH5_BackConfig()
{
    loginOverPage();
}

// When a session already exists it is reported and no login is shown; otherwise the login opens
// over this page with the stored callbacks.
void ALBBLoginViewController::loginOverPage()
{
    TradeLoginService& service = TradeLoginService::shared();
    if (service.isLogin())
        ALBBLoginReport::loggedIn(service.session());
    else
        service.showLogin(this, loginSuccessCallback_, loginFailedCallback_);
}

// The window is the page's size less 40 points in width and 180 in height, placed at (20, 80). A
// 375 × 667 page gives a 335 × 487 window, leaving 100 points below it.
void ALBBLoginViewController::showLoginH5_RootView_BackConfig()
{
    TradeLoginService& service = TradeLoginService::shared();
    if (service.isLogin()) {
        ALBBLoginReport::loggedIn(service.session());
        return;
    }
    const QSize size = view()->size();
    window_ = std::make_unique<Window>(QSize(size.width() - 40, size.height() - 180));
    window_->move(20, 80);
    window_->setStyleSheet(QStringLiteral("background:yellow"));
    window_->setRootViewController(std::make_unique<ViewController>());
    window_->makeKeyAndVisible();
    // No alert on this road: the log tells, and the window goes.
    service.showLogin(window_->rootViewController(),
                      guarded(this,
                              [this](const TradeSession& session) {
                                  Log::write(ALBBLoginReport::userMessage(session));
                                  // Both outcomes end with the window released, so a finished
                                  // login never leaves it on screen.
                                  releaseWindow();
                              }),
                      guarded(this, [this](const TradeError& error) {
                          Log::write(QStringLiteral("登录失败:%1").arg(error.description));
                          releaseWindow();
                      }));
}

// Logs out and always shows the alert, whether or not there was a session.
void ALBBLoginViewController::logout()
{
    TradeLoginService::shared().logout();
    ALBBLoginReport::alert(QString(), QStringLiteral("用户注销"));
}

// Without a navigation controller the page is built and then dropped unshown.
void ALBBLoginViewController::bindWebViewTaobaoLoginService()
{
    auto page = std::make_unique<MyWebViewController>();
    page->setOpenUrl(testPageUrl());
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(page), true);
}

// Leaving the page also removes a window the root-view login opened.
void ALBBLoginViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    releaseWindow();
}

// The window's root may be the one reporting: both go on the next turn of the event loop.
void ALBBLoginViewController::releaseWindow()
{
    // A second call finds window_ empty and returns, so repeated releases do no harm.
    if (!window_)
        return;
    window_->setRootViewController(nullptr);
    // release() empties window_ at once, so later calls see no window, while deleteLater frees the
    // object itself.
    window_.release()->deleteLater();
}

// Starts watching the session state and always reports a successful launch.
bool ALBBLoginViewController::didFinishLaunchingWithOptions()
{
    ALBBLoginReport::watchSessionState();
    return true;
}

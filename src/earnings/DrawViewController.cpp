/*
 * Hosts the withdrawal web page at url_ in a web view with pull-to-refresh and a progress display.
 * viewDidLoad subscribes to the profile notification; on it, tongzhi sets reloadOnReturn_ and
 * opens the profile scene, and the next viewWillAppear turns the flag into one reload. After each
 * finished load the page's document.title becomes the screen title. The back button walks the page
 * history before popping, and the right button pushes the withdrawal records. url_ must be set
 * before the view loads.
 */
#include "earnings/DrawViewController.h"

#include "earnings/FxScenes.h"
#include "earnings/FxWeb.h"
#include "kit/ImageBarButton.h"
#include "kit/JavaScriptAlert.h"
#include "kit/SharedScenes.h"
#include "kit/SuperViewController.h"
#include "kit/secondViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

namespace {
constexpr int kBackSide = 25;
// Each load is given 60000 ms, that is 60 seconds.
constexpr int kWebTimeoutMs = 60000;
} // namespace

DrawViewController::DrawViewController()
{
    setTitle(QStringLiteral("提现"));
}

DrawViewController::~DrawViewController()
{
    // Removes the observer added in viewDidLoad, so the notification cannot reach tongzhi on a
    // destroyed screen.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void DrawViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    SuperViewController::applyBarLook(*this);
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setTintColor(Qt::black);
    // The handler ignores the payload; any kPushProfile notification runs tongzhi while this
    // screen exists.
    NotificationCenter::defaultCenter().addObserver(this, JavaScriptAlert::kPushProfile,
                                                    [this](const auto&) { tongzhi(); });
    const QSize screen = Window::screenSize();
    webView_ = new WebView(view());
    webView_->setGeometry(0, 0, screen.width(), screen.height() - NavigationBar::kHeight);
    setupNav();
    // Pulling down reloads the current page, not url_.
    refreshHeader_ = RefreshHeader::attach(webView_, [this] { webView_->reload(); });
    FxWeb::showProgress(webView_, refreshHeader_, this);
    connect(webView_, &WebView::loadFinished, this, [this] {
        webView_->evaluateJavaScript(QStringLiteral("document.title"),
                                     [screen = QPointer<DrawViewController>(this)](const QVariant& title) {
                                         if (screen)
                                             screen->setTitle(title.toString());
                                     });
    });
    // url_ is read here, once per view load, so a later setUrl does not change the page shown.
    webView_->load(QUrl(url_), kWebTimeoutMs);
    webView_->show();
}

void DrawViewController::setupNav()
{
    Button* back = makeImageBarButton(navigationItem(), QStringLiteral("return"), kBackSide,
                                      QStringLiteral("returnButton"));
    // The left button runs SaoMiao, so back first walks the page history.
    connect(back, &Button::clicked, this, &DrawViewController::SaoMiao);
    navigationItem()->setLeftBarButtonItem(back);
    auto* records = new Button(navigationItem()->holder());
    records->setObjectName(QStringLiteral("drawRecordsButton"));
    records->resize(80, 40);
    records->setText(QStringLiteral("提现记录"));
    records->setFont(Font::systemFontOfSize(15));
    records->setTitleColor(Qt::black);
    connect(records, &Button::clicked, this, &DrawViewController::RightBtnMethod);
    navigationItem()->setRightBarButtonItem(records);
}

void DrawViewController::SaoMiao()
{
    // The screen pops only when the page has no history left.
    if (webView_->canGoBack()) {
        webView_->goBackAnew();
        return;
    }
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void DrawViewController::RightBtnMethod()
{
    // A new records screen is built on each tap, and the tab bar stays hidden while it is pushed.
    auto records = std::make_unique<secondViewController>();
    records->setUrl(FxWeb::recordUrl());
    records->setHidesBottomBarWhenPushed(true);
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(records), true);
}

void DrawViewController::tongzhi()
{
    // Set before the push, so the viewWillAppear that follows the return from the profile reloads
    // the page.
    reloadOnReturn_ = true;
    pushCodeScene(*this, SharedScenes::kProfileScene);
}

void DrawViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    SuperViewController::applyBarLook(*this);
    if (reloadOnReturn_) {
        // Cleared first, so only the first return after the profile reloads the page.
        reloadOnReturn_ = false;
        webView_->reload();
    }
}

void DrawViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    // Ends a pull-to-refresh still showing and stops any load in progress, so neither runs on
    // while another screen shows.
    refreshHeader_->endRefreshing();
    webView_->stopLoading();
}

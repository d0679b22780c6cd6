/*
 * Creates a hidden web view of the screen's size less the bars, then starts its page load after a
 * delay.
 */
#include "earnings/HiddenWebPage.h"

#include "platform/foundation/MainQueue.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

#include <QUrl>

namespace HiddenWebPage {

namespace {
constexpr int kBarsHeight = 64;
} // namespace

WebView* load(QWidget* parent, const QString& address)
{
    auto* webView = new WebView(parent);
    const QSize screen = Window::screenSize();
    // For example, a 667-point screen gives a 603-point view.
    webView->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    webView->hide();
    // The web view is the timer's context, so a view destroyed within the delay never starts its
    // load.
    MainQueue::after(kStartDelayMs, webView,
                     [webView, address] { webView->load(QUrl(address), kTimeoutMs); });
    return webView;
}

} // namespace HiddenWebPage

#include "kit/SessionPage.h"

#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "service/ServiceConfig.h"

QUrl SessionPage::address(const QString& token)
{
    return QUrl(kServiceBaseURL() + QStringLiteral("act=api&ctrl=is_app&token=") + token);
}

std::unique_ptr<WebView> SessionPage::open(const QString& token)
{
    auto webView = std::make_unique<WebView>();
    const QSize screen = Window::screenSize();
    webView->resize(screen.width(), screen.height() - 64);
    webView->load(address(token), kTimeoutMs);
    return webView;
}

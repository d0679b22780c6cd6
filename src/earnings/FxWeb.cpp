#include "earnings/FxWeb.h"

#include "platform/ui/RefreshHeader.h"
#include "platform/ui/WebLoadProgress.h"
#include "platform/ui/WebView.h"
#include "service/LoginToken.h"
#include "service/ServiceConfig.h"

#include <QPointer>

namespace FxWeb {

// Joins the service base URL, the record query and the stored token.
QString recordUrl()
{
    return kServiceBaseURL() + QStringLiteral("mod=wap&act=drawals&ctrl=record&token=") + LoginToken::read();
}

// Hands the web view's load progress to WebLoadProgress. It also ends the pull-down when a load
// finishes or fails.
void showProgress(WebView* webView, RefreshHeader* header, const QObject* context)
{
    WebLoadProgress::follow(webView, context);
    // The header is held through a QPointer, so a header deleted before the load ends is skipped,
    // not touched.
    const auto ended = [header = QPointer<RefreshHeader>(header)] {
        if (header)
            header->endRefreshing();
    };
    // Both signals are tied to the context, so neither fires after the context is destroyed.
    QObject::connect(webView, &WebView::loadFinished, context, ended);
    QObject::connect(webView, &WebView::loadFailed, context, ended);
}

} // namespace FxWeb

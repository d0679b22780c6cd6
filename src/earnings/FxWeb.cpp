#include "earnings/FxWeb.h"

#include "platform/ui/Hud.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/WebView.h"
#include "service/LoginToken.h"
#include "service/ServiceConfig.h"

#include <QPointer>

namespace FxWeb {

QString recordUrl()
{
    return kServiceBaseURL() + QStringLiteral("mod=wap&act=drawals&ctrl=record&token=") + LoginToken::read();
}

void showProgress(WebView* webView, RefreshHeader* header, const QObject* context)
{
    QObject::connect(webView, &WebView::loadStarted, context, [] { Hud::progress().show(); });
    const auto ended = [header = QPointer<RefreshHeader>(header)] {
        if (header)
            header->endRefreshing();
        Hud::progress().dismiss();
    };
    QObject::connect(webView, &WebView::loadFinished, context, ended);
    QObject::connect(webView, &WebView::loadFailed, context, ended);
}

} // namespace FxWeb

#include "platform/ui/WebLoadProgress.h"

#include "platform/ui/Hud.h"
#include "platform/ui/WebView.h"

#include <QColor>
#include <memory>
#include <utility>

void WebLoadProgress::follow(WebView* webView, const QObject* context)
{
    // The generation of the HUD this web view showed; 0 while it shows none.
    const auto shown = std::make_shared<quint64>(0);
    QObject::connect(webView, &WebView::loadStarted, context, [shown] {
        Hud::progress().show();
        *shown = Hud::progress().generation();
    });
    const auto end = [shown] {
        const quint64 ours = std::exchange(*shown, 0);
        if (ours != 0 && ours == Hud::progress().generation())
            Hud::progress().dismiss();
    };
    QObject::connect(webView, &WebView::loadFinished, context, end);
    QObject::connect(webView, &WebView::loadFailed, context, end);
    // Also when the context has gone before it.
    QObject::connect(webView, &QObject::destroyed, end);
}

void WebLoadProgress::followOnGrey(WebView* webView, const QObject* context)
{
    webView->setBackgroundColor(grey());
    follow(webView, context);
}

QColor WebLoadProgress::grey()
{
    return {238, 238, 238};
}

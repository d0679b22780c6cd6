#include "platform/webengine/EngineBackend.h"

#include "platform/webengine/EngineWebPage.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

// Qt's own, exported from Qt GUI; its private header is not installed.
void qt_gl_set_global_share_context(QOpenGLContext* context);

// Pages draw in software into the window they sit in. A view drawn on OpenGL would switch the app's
// whole window to OpenGL composition, which on an X server without a GPU sends every repaint of every
// screen through Mesa's software renderer, or make Qt recreate the native window; on the offscreen
// platform with a display it crashes the flush. Set before the engine starts, which reads it once.
//
// The engine reads the format of the shared OpenGL context, which the app does not make at start (it
// would load the OpenGL driver into every launch): an empty one, never created, tells it that there is
// no OpenGL to share. It goes with the application, before the module is unloaded.
EngineBackend::EngineBackend()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (QOpenGLContext::globalShareContext())
        return;
    auto* none = new QOpenGLContext(QCoreApplication::instance());
    qt_gl_set_global_share_context(none);
    connect(none, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
}

std::unique_ptr<WebPageBackend> EngineBackend::createPage(WebPageDelegate* delegate)
{
    return std::make_unique<EngineWebPage>(delegate);
}

void EngineBackend::setCookie(const QNetworkCookie& cookie, const QUrl& origin)
{
    QWebEngineProfile::defaultProfile()->cookieStore()->setCookie(cookie, origin);
}

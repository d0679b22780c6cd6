#pragma once

#include "platform/ui/WebPageBackend.h"

#include <QtPlugin>
#include <memory>

class QNetworkCookie;
class WebPageDelegate;

// The web engine module's entry: it makes pages and holds the engine's cookies. Only this interface
// crosses into the module, so the app maps the engine's libraries when the first web page is made.
class WebEngineBackend
{
public:
    virtual ~WebEngineBackend() = default;

    virtual std::unique_ptr<WebPageBackend> createPage(WebPageDelegate* delegate) = 0;
    // The origin is the scheme, host and path the cookie belongs to.
    virtual void setCookie(const QNetworkCookie& cookie, const QUrl& origin) = 0;
};

#define WebEngineBackend_iid "org.rebate.WebEngineBackend/1"
Q_DECLARE_INTERFACE(WebEngineBackend, WebEngineBackend_iid)

#pragma once

#include "platform/ui/WebEngineBackend.h"

#include <QObject>

// The entry of the web engine module, which the app loads when it makes its first web page.
class EngineBackend : public QObject, public WebEngineBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebEngineBackend_iid)
    Q_INTERFACES(WebEngineBackend)

public:
    EngineBackend();

    std::unique_ptr<WebPageBackend> createPage(WebPageDelegate* delegate) override;
    void setCookie(const QNetworkCookie& cookie, const QUrl& origin) override;
};

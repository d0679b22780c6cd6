#include "kit/TrustedWebPages.h"

#include "platform/foundation/Log.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/ui/WebAddress.h"
#include "service/ServiceConfig.h"

// Read afresh each time: tests and settings may point the service elsewhere after start-up.
QList<QUrl> TrustedWebPages::origins()
{
    return {QUrl(kServiceBaseURL()), TradeSdk::shared().marketplaceUrl()};
}

bool TrustedWebPages::mayOpen(const QUrl& url)
{
    if (WebAddress::isWebAddress(url))
        return true;
    Log::write(QStringLiteral("web page refused: %1:").arg(url.scheme()));
    return false;
}

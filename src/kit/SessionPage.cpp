/*
 * Builds the session page's address by appending the token to the service base, then fetches it
 * with a 60-second timeout; a failure is only logged.
 */
#include "kit/SessionPage.h"

#include "platform/foundation/Log.h"
#include "platform/net/HttpClient.h"
#include "service/ServiceConfig.h"

QUrl SessionPage::address(const QString& token)
{
    return QUrl(kServiceBaseURL() + QStringLiteral("act=api&ctrl=is_app&token=") + token);
}

void SessionPage::open(const QString& token)
{
    HttpClient client;
    client.setTimeoutMs(kTimeoutMs);
    client.getPage(address(token), nullptr, {}, [](const QString& error) {
        Log::write(QStringLiteral("session page not reached: %1").arg(error));
    });
}

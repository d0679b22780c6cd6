#include "platform/sdk/QQApi.h"

QQApi& QQApi::shared()
{
    static QQApi api;
    return api;
}

bool QQApi::handleOpenURL(const QUrl& url)
{
    if (!url.scheme().startsWith(QLatin1String("tencent")))
        return false;
    handled_.append(url);
    return true;
}

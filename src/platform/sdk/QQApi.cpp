/*
 * Passes returning addresses whose scheme starts with "tencent" to TencentOAuth and keeps each in
 * order; other addresses are refused and not kept.
 */
#include "platform/sdk/QQApi.h"

#include "platform/sdk/InstalledApps.h"
#include "platform/sdk/TencentOAuth.h"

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
    TencentOAuth::HandleOpenURL(url);
    return true;
}

bool QQApi::isQQInstalled() const
{
    return InstalledApps::qq();
}

/*
 * Holds one shared Weibo client that remembers the registered app key and debug flag.
 */
#include "platform/sdk/WeiboApi.h"

#include "platform/foundation/Log.h"

WeiboApi& WeiboApi::shared()
{
    static WeiboApi api;
    return api;
}

bool WeiboApi::registerApp(const QString& appKey)
{
    appKey_ = appKey;
    Log::write(QStringLiteral("Weibo registered %1").arg(appKey));
    // Even an empty key is stored and logged, but reports failure.
    return !appKey.isEmpty();
}

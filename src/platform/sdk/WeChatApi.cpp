#include "platform/sdk/WeChatApi.h"

#include "platform/foundation/Log.h"

WeChatApi& WeChatApi::shared()
{
    static WeChatApi api;
    return api;
}

bool WeChatApi::registerApp(const QString& appId)
{
    appId_ = appId;
    Log::write(QStringLiteral("WeChat registered %1").arg(appId));
    return !appId.isEmpty();
}

bool WeChatApi::handleOpenURL(const QUrl& url)
{
    if (appId_.isEmpty() || url.scheme() != appId_.toLower())
        return false;
    handled_.append(url);
    return true;
}

#include "platform/sdk/ShareSdk.h"

#include "platform/foundation/Log.h"
#include "platform/sdk/WeChatApi.h"

ShareSdk& ShareSdk::shared()
{
    static ShareSdk sdk;
    return sdk;
}

void ShareSdk::hideNotInstallPlatforms(const QStringList& platforms)
{
    // Only WeChat knows here whether its app is present; the others are played by web sign-ins.
    hidden_.clear();
    for (const QString& platform : platforms) {
        if (platform.startsWith(QLatin1String("wx")) && !WeChatApi::shared().isWXAppInstalled())
            hidden_.append(platform);
    }
}

void ShareSdk::setWXAppId(const QString& appId, const QString& appSecret, const QString& url)
{
    weChat_ = {appId, appSecret, url};
}

void ShareSdk::openNewSinaSSO(const QString& appKey, const QString& secret, const QString& redirectUrl)
{
    sina_ = {appKey, secret, redirectUrl};
}

void ShareSdk::setQQWithAppId(const QString& appId, const QString& appKey, const QString& url)
{
    qq_ = {appId, appKey, url};
}

void ShareSdk::applicationDidBecomeActive()
{
    ++activations_;
    if (logOpen_)
        Log::write(QStringLiteral("share SDK: application became active"));
}

bool ShareSdk::handleOpenURL(const QUrl& url)
{
    handled_.append(url);
    return true;
}

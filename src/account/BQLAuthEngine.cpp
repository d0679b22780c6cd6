#include "account/BQLAuthEngine.h"

#include "platform/sdk/WeChatApi.h"
#include "platform/sdk/WeiboApi.h"
#include "service/SdkKeys.h"

void BQLAuthEngine::initialAuthEngine()
{
    WeChatApi::shared().registerApp(SdkKeys::weChatAppId());
    WeiboApi::shared().enableDebugMode(false);
    // Weibo sign-in goes through the share SDK's own key; the library only needs a name here.
    WeiboApi::shared().registerApp(QStringLiteral("appKey"));
}

/*
 * Picks the handler for a returning address: the WeChat and QQ schemes are matched first, whatever
 * the entry, and answer with their library's result; any other address goes to the SDKs chosen by
 * the entry and is answered true.
 */
#include "app/OpenUrlRoute.h"

#include "account/BQLAuthEngine.h"
#include "platform/sdk/QQApi.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/sdk/TradeSdk.h"
#include "platform/sdk/WeChatApi.h"
#include "service/SdkKeys.h"

bool OpenUrlRoute::route(const QUrl& url, Entry entry)
{
    // QUrl keeps schemes in lower case.
    const QString scheme = url.scheme();
    // The ids are lowered to match the scheme, so a QQ id "ABC" matches "tencentabc".
    if (scheme == SdkKeys::weChatAppId().toLower())
        return WeChatApi::shared().handleOpenURL(url, &BQLAuthEngine::shared());
    if (scheme == (QStringLiteral("tencent") + SdkKeys::qqAppId()).toLower())
        return QQApi::shared().handleOpenURL(url);
    switch (entry) {
    case Entry::Options:
        TradeSdk::shared().handleOpenURL(url);
        break;
    case Entry::SourceApplication:
        ShareSdk::shared().handleOpenURL(url);
        TradeSdk::shared().handleOpenURL(url);
        break;
    case Entry::HandleOpenUrl:
        break;
    }
    return true;
}

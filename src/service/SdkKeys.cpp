/*
 * Returns each vendor id, key or secret from the shared configuration, falling back to the
 * built-in value given here. weChatAppId, weiboAppKey and qqAppId go through the plain value
 * lookup, and the rest through the secret lookup.
 */
#include "service/SdkKeys.h"

#include "platform/foundation/Configuration.h"

namespace {
// Latin-1 conversion is enough because every key and built-in value passed in is ASCII.
QString setting(const char* key, const char* builtIn)
{
    return Configuration::shared().value(QString::fromLatin1(key), QString::fromLatin1(builtIn));
}

// Like setting, but read through Configuration::secret, for the values that must stay out of the
// log.
QString secret(const char* key, const char* builtIn)
{
    return Configuration::shared().secret(QString::fromLatin1(key), QString::fromLatin1(builtIn));
}
} // namespace

QString SdkKeys::weChatAppId()
{
    return setting("weChatAppId", "wx5f3c1d2a9b8e7c60");
}

QString SdkKeys::weChatAppSecret()
{
    return secret("weChatAppSecret", "8d3c63ae74ae4da3d8451f1bd4938822");
}

QString SdkKeys::weiboAppKey()
{
    return setting("weiboAppKey", "3920571846");
}

QString SdkKeys::weiboAppSecret()
{
    return secret("weiboAppSecret", "c4d4f71da41e4fa95b38c4432a91eaab");
}

QString SdkKeys::qqAppId()
{
    return setting("qqAppId", "1105836274");
}

QString SdkKeys::qqAppKey()
{
    return secret("qqAppKey", "Rb3gH7aR0iKt8BfZ");
}

QString SdkKeys::pushAppKey()
{
    return secret("pushAppKey", "5a8d6ea9f36ace0f7e586b53");
}

QString SdkKeys::tradeAppKey()
{
    return secret("tradeAppKey", "23817465");
}

QString SdkKeys::shareAppKey()
{
    return secret("shareAppKey", "1b7e3c9a5d2f");
}

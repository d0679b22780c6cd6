#pragma once

#include <QString>

// The vendors' app ids, keys and secrets. Each is a setting (see Configuration) whose built-in
// value is what the local stand-ins expect; the secrets are registered with the log so that they
// are never written.
class SdkKeys
{
public:
    static QString weChatAppId();
    static QString weChatAppSecret();
    static QString weiboAppKey();
    static QString weiboAppSecret();
    static QString qqAppId();
    static QString qqAppKey();
    static QString pushAppKey();
    static QString tradeAppKey();
    static QString shareAppKey();
};

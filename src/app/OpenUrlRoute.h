#pragma once

#include <QUrl>

// Where a returning address goes: WeChat's scheme (its app id) to the WeChat library, QQ's
// ("tencent" and the QQ app id) to the QQ library, and any other by the entry it came through.
namespace OpenUrlRoute {
enum class Entry {
    Options,           // current systems: the trade SDK
    SourceApplication, // older systems: the share SDK, then the trade SDK
    HandleOpenUrl,     // oldest systems: nobody
};

// The answer given to the system.
bool route(const QUrl& url, Entry entry);
} // namespace OpenUrlRoute

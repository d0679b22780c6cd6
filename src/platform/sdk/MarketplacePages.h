#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// The shopping platform's pages that the trade SDK opens, as request strings on the marketplace's
// address. The local service serves them under the same names.
namespace MarketplacePages {

inline constexpr auto kItemDetail = "mod=market&act=item&ctrl=detail";
inline constexpr auto kCart = "mod=market&act=cart&ctrl=list";
inline constexpr auto kLogin = "mod=market&act=member&ctrl=login";
// Where a page goes to end a trade or a login (see TradeEnding); the SDK's screen never loads it.
inline constexpr auto kFinish = "mod=market&act=sdk&ctrl=finish";

using QueryItems = QList<QPair<QString, QString>>;

// The marketplace's address with the request string and the items as its query.
QUrl address(const QUrl& marketplace, const char* request, const QueryItems& items = {});
// Whether the address names that request (its mod, act and ctrl), whatever else its query holds.
bool names(const QUrl& url, const char* request);

} // namespace MarketplacePages

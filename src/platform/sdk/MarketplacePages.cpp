/*
 * Builds marketplace addresses from a request string plus items, and recognises them by the
 * request's pairs alone.
 */
#include "platform/sdk/MarketplacePages.h"

#include <QUrlQuery>

namespace MarketplacePages {

QUrl address(const QUrl& marketplace, const char* request, const QueryItems& items)
{
    QUrlQuery query(QString::fromLatin1(request));
    for (const auto& [name, value] : items)
        query.addQueryItem(name, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    QUrl url = marketplace;
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    url.setQuery(query);
    return url;
}

bool names(const QUrl& url, const char* request)
{
    const QUrlQuery wanted(QString::fromLatin1(request));
    const QUrlQuery query(url);
    const auto& items = wanted.queryItems();
    // Extra items are ignored; a wanted pair absent from the address reads as empty and fails.
    return std::all_of(items.cbegin(), items.cend(), [&](const QPair<QString, QString>& item) {
        return query.queryItemValue(item.first) == item.second;
    });
}

} // namespace MarketplacePages

#pragma once

#include <QList>
#include <QUrl>

// What the app's web screens may show and whom their pages' messages are answered for.
namespace WebAddress {

// Only http and https: file:, data:, javascript: and the rest would let a page reach local files
// or run code the app never asked for.
bool isWebAddress(const QUrl& url);
// Same scheme, host and port, an absent port counting as the scheme's own.
bool sameOrigin(const QUrl& a, const QUrl& b);
// Whether the address is on the origin of one of the given addresses.
bool isOnOrigin(const QUrl& url, const QList<QUrl>& origins);

} // namespace WebAddress

#pragma once

#include <QList>
#include <QUrl>

// The pages the app's web screens deal with: they open web addresses only, and their bridge hears
// only the service's and the marketplace's pages.
class TrustedWebPages
{
public:
    // The origins of the service's base address and of the marketplace.
    static QList<QUrl> origins();
    // Whether a web screen may open the address: http and https only. A refusal is logged.
    static bool mayOpen(const QUrl& url);
};

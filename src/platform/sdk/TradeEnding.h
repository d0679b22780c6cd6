#pragma once

#include "platform/sdk/TradeSession.h"

#include <QStringList>
#include <QUrl>
#include <optional>

// How a marketplace page tells the SDK's screen that a trade or a login is over: it goes to the
// marketplace's finish address, which the screen intercepts in place of loading it:
//     <marketplace>/?mod=market&act=sdk&ctrl=finish&result=paid&orders=ID,ID
//     …&result=failed&orders=ID,ID   (or without orders)
//     …&result=cancel
//     …&result=login&uid=ID&nick=NICK&avatar=ADDRESS&time=EPOCH_SECONDS
// An ordinary address and not a scheme of our own, because the web engine never shows the page's
// navigation hook a scheme that it cannot load.
struct TradeEnding
{
    enum class Result { Paid, Failed, Cancelled, LoggedIn };

    Result result = Result::Cancelled;
    // Nothing when the page sent no list (or an empty one).
    std::optional<QStringList> orderIds;
    // Of a login.
    TradeSession session;

    // The ending an address announces, or nothing for any other address.
    static std::optional<TradeEnding> fromUrl(const QUrl& url);
    // The finish address of this ending on the marketplace.
    QUrl toUrl(const QUrl& marketplace) const;

    bool operator==(const TradeEnding&) const = default;
};

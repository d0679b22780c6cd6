#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// How a trade ended. A paid trade lists its paid orders; a failed one may carry the order ids in
// its error's user information under "orderIdList". A cancelled trade reports nothing.
struct TradeResult
{
    // Nothing when the platform sent no list.
    std::optional<QStringList> paySuccessOrders;
};

struct TradeError
{
    QString description;
    QVariantMap userInfo;
};

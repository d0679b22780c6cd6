#pragma once

#include "sandbox/data/User.h"
#include "sandbox/orders/RebateOrder.h"

#include <QList>
#include <QSqlDatabase>
#include <optional>

// A user's rebate orders by source: "o_type" 1 the marketplace orders the user recorded (from the
// app's trades, paid on the service's pages or claimed as lost), 2 the partner malls' orders, which
// only the seeded users have; the latest first.
class RebateOrders
{
public:
    enum Source { Marketplace = 1, Malls = 2 };

    explicit RebateOrders(QSqlDatabase db) : db_(std::move(db)) {}

    QList<RebateOrder> of(const User& user, int source, qint64 now) const;
    // A marketplace order that a checkout made or that was lost, whoever recorded it; nothing for a
    // number the marketplace does not know.
    std::optional<RebateOrder> marketplaceOrder(const QString& orderId) const;

private:
    QSqlDatabase db_;
};

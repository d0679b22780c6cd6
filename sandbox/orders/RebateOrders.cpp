/*
 * Collects a user's orders by source. Mall orders come from MallOrders, and only for seeded
 * accounts. Marketplace orders come from the user's recorded entries, newest first. Each entry is
 * completed from the market_orders table or the lost list and stamped with its record time.
 */
#include "sandbox/orders/RebateOrders.h"

#include "sandbox/data/Accounts.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/orders/LostOrders.h"
#include "sandbox/orders/MallOrders.h"
#include "sandbox/orders/RecordedOrders.h"

#include <QSqlQuery>
#include <QVariant>

QList<RebateOrder> RebateOrders::of(const User& user, int source, qint64 now) const
{
    if (source == Malls)
        return Accounts::isSeeded(user) ? MallOrders::of(user.id, now) : QList<RebateOrder>();
    QList<RebateOrder> orders;
    for (const RecordedOrders::Entry& entry : RecordedOrders(db_).entriesOf(user.id)) {
        // A number the app recorded that no checkout made still shows, without its good.
        RebateOrder order =
            marketplaceOrder(entry.orderId).value_or(RebateOrder{entry.orderId, nullptr, 0, 0, std::nullopt});
        // Replaces the 0 that marketplaceOrder leaves, so stages count from when the user recorded
        // the order.
        order.recordedAt = entry.recordedAt;
        orders.append(order);
    }
    return orders;
}

std::optional<RebateOrder> RebateOrders::marketplaceOrder(const QString& orderId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT goods_id, pay_cents FROM market_orders WHERE order_id = ?"));
    query.addBindValue(orderId);
    // A failed query falls through to the lost list, just like a missing row.
    if (query.exec() && query.next())
        return RebateOrder{orderId, GoodsCatalogue::shared().byId(query.value(0).toInt()),
                           query.value(1).toInt(), 0, std::nullopt};
    return LostOrders::find(orderId);
}

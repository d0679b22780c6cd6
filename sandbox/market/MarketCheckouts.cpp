/*
 * Stores a checkout and its orders in market_checkouts and market_orders inside one transaction,
 * and tells which order ids a web session made. Each line is priced on its own: a sale price
 * replaces the list price and drops the coupon. Order ids are hashed from the item id and the
 * checkout number, so the same good in the same-numbered checkout always gets the same id.
 */
#include "sandbox/market/MarketCheckouts.h"

#include "sandbox/goods/SampleGood.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QVariant>
#include <QtEndian>

namespace {
// The coupon takes its amount off an order once, whatever the quantity.
int orderPayCents(const MarketCheckouts::Line& line)
{
    // For example, 3 at 1990 cents with a 500-cent coupon pay 5470, not 3 × 1490.
    return line.unitCents() * line.quantity - line.couponCents();
}
} // namespace

int MarketCheckouts::Line::unitCents() const
{
    return saleCents.value_or(good->priceCents);
}

int MarketCheckouts::Line::couponCents() const
{
    // A sale line takes the sale price with no coupon. Any other line takes the list price less
    // the good's coupon.
    return saleCents ? 0 : good->couponCents;
}

QStringList MarketCheckouts::Checkout::orderIds() const
{
    QStringList ids;
    for (const Order& order : orders)
        ids.append(order.orderId);
    return ids;
}

int MarketCheckouts::Checkout::payCents() const
{
    int total = 0;
    for (const Order& order : orders)
        total += order.payCents;
    return total;
}

QString MarketCheckouts::orderId(const SampleGood& good, qint64 checkoutNumber)
{
    const QByteArray digest = QCryptographicHash::hash(
        (good.kelmId + u':' + QString::number(checkoutNumber)).toUtf8(), QCryptographicHash::Sha256);
    // The first 8 bytes of the SHA-256 digest, read big-endian, give a 64-bit number.
    const quint64 roll = qFromBigEndian<quint64>(digest.constData());
    constexpr quint64 kFirst = 100000000000000000ull; // the smallest number of 18 digits
    // The remainder lies between 0 and 9×10^17−1, so adding 10^17 always gives exactly 18 digits,
    // from 100000000000000000 to 999999999999999999.
    return QString::number(kFirst + roll % (9 * kFirst));
}

std::optional<MarketCheckouts::Checkout> MarketCheckouts::create(const QList<Line>& lines,
                                                                 const QString& sessionId, qint64 now)
{
    // An empty list of lines returns before any transaction is opened, so nothing needs a
    // rollback.
    if (lines.isEmpty() || !db_.transaction())
        return std::nullopt;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO market_checkouts (created_at, session_id) VALUES (?, ?)"));
    query.addBindValue(now);
    // An empty session id is stored as a null string.
    query.addBindValue(sessionId.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(sessionId));
    bool stored = query.exec();
    // The checkout number is the inserted row's id. If the insert failed, stored is already false
    // and the whole checkout is rolled back below.
    Checkout checkout{query.lastInsertId().toLongLong(), {}};
    for (const Line& line : lines) {
        const Order order{orderId(*line.good, checkout.number), line, orderPayCents(line)};
        // After a store fails, later orders are still built but not stored, and the rollback
        // discards the ones stored before.
        stored = stored && storeOrder(checkout.number, order);
        checkout.orders.append(order);
    }
    // A failed commit is rolled back as well, and the caller gets nothing instead of a checkout
    // whose orders may not exist.
    if (!stored || !db_.commit()) {
        db_.rollback();
        return std::nullopt;
    }
    return checkout;
}

bool MarketCheckouts::storeOrder(qint64 checkoutNumber, const Order& order)
{
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("INSERT INTO market_orders (order_id, checkout_id, kelm_id, goods_id, quantity,"
                       " pay_cents) VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(order.orderId);
    query.addBindValue(checkoutNumber);
    query.addBindValue(order.line.good->kelmId);
    query.addBindValue(order.line.good->id);
    query.addBindValue(order.line.quantity);
    query.addBindValue(order.payCents);
    return query.exec();
}

QStringList MarketCheckouts::ordersOfSession(const QStringList& orderIds, const QString& sessionId) const
{
    QStringList made;
    if (sessionId.isEmpty())
        return made;
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("SELECT 1 FROM market_orders o JOIN market_checkouts c ON c.id = o.checkout_id"
                       " WHERE o.order_id = ? AND c.session_id = ?"));
    // The one prepared query is bound afresh for each id. Unknown ids and ids from other sessions
    // are left out, and the rest keep their given order.
    for (const QString& id : orderIds) {
        query.addBindValue(id);
        query.addBindValue(sessionId);
        if (query.exec() && query.next())
            made.append(id);
    }
    return made;
}

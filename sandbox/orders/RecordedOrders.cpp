/*
 * Stores and reads recorded_orders rows, each holding an order id, its user and its record time.
 * record inserts a batch inside one transaction. The readers each run a single query and answer
 * empty or false when that query fails.
 */
#include "sandbox/orders/RecordedOrders.h"

#include <QSqlQuery>
#include <QVariant>

std::optional<int> RecordedOrders::record(qint64 userId, const QStringList& orderIds, qint64 now)
{
    if (!db_.transaction())
        return std::nullopt;
    int added = 0;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(
        "INSERT OR IGNORE INTO recorded_orders (order_id, user_id, recorded_at) VALUES (?, ?, ?)"));
    for (const QString& id : orderIds) {
        // One prepared statement serves every id. The three values are bound again before each
        // exec, in the order of the placeholders.
        query.addBindValue(id);
        query.addBindValue(userId);
        query.addBindValue(now);
        if (!query.exec()) {
            db_.rollback();
            return std::nullopt;
        }
        // An ignored insert affects no rows, so added counts only the ids that are new.
        added += query.numRowsAffected();
    }
    // A failed commit is rolled back and reported as a failure, so no count is returned for rows
    // that were not saved.
    if (!db_.commit()) {
        db_.rollback();
        return std::nullopt;
    }
    return added;
}

QStringList RecordedOrders::orderIdsOf(qint64 userId) const
{
    QStringList ids;
    for (const Entry& entry : entriesOf(userId))
        ids.append(entry.orderId);
    return ids;
}

QList<RecordedOrders::Entry> RecordedOrders::entriesOf(qint64 userId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT order_id, recorded_at FROM recorded_orders WHERE user_id = ?"
                                 " ORDER BY recorded_at DESC, rowid DESC"));
    query.addBindValue(userId);
    QList<Entry> entries;
    // A failed query reads as a user with no orders.
    if (!query.exec())
        return entries;
    while (query.next())
        entries.append({query.value(0).toString(), query.value(1).toLongLong()});
    return entries;
}

bool RecordedOrders::isRecorded(const QString& orderId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT 1 FROM recorded_orders WHERE order_id = ?"));
    query.addBindValue(orderId);
    // A failed query reads as not recorded.
    return query.exec() && query.next();
}

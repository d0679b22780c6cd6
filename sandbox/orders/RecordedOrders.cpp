#include "sandbox/orders/RecordedOrders.h"

#include "sandbox/data/QueryColumn.h"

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
        query.addBindValue(id);
        query.addBindValue(userId);
        query.addBindValue(now);
        if (!query.exec()) {
            db_.rollback();
            return std::nullopt;
        }
        added += query.numRowsAffected();
    }
    if (!db_.commit()) {
        db_.rollback();
        return std::nullopt;
    }
    return added;
}

QStringList RecordedOrders::orderIdsOf(qint64 userId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(
        "SELECT order_id FROM recorded_orders WHERE user_id = ? ORDER BY recorded_at DESC, rowid DESC"));
    query.addBindValue(userId);
    return firstColumnTexts(query);
}

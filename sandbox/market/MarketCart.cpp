/*
 * Keeps one browser session's cart as rows of market_carts keyed by session and item id, each row
 * with a quantity and the time it was first added. A repeated add raises the quantity. lines reads
 * the rows back oldest first, and count sums their quantities.
 */
#include "sandbox/market/MarketCart.h"

#include <QSqlQuery>
#include <QVariant>

bool MarketCart::add(const QString& itemId, qint64 now)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO market_carts (session_id, kelm_id, quantity, added_at)"
                                 " VALUES (?, ?, 1, ?)"
                                 " ON CONFLICT (session_id, kelm_id) DO UPDATE SET quantity = quantity + 1"));
    query.addBindValue(sessionId_);
    query.addBindValue(itemId);
    query.addBindValue(now);
    return query.exec();
}

bool MarketCart::remove(const QString& itemId)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("DELETE FROM market_carts WHERE session_id = ? AND kelm_id = ?"));
    query.addBindValue(sessionId_);
    query.addBindValue(itemId);
    return query.exec();
}

QList<MarketCart::Line> MarketCart::lines() const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT kelm_id, quantity FROM market_carts WHERE session_id = ?"
                                 " ORDER BY added_at, kelm_id"));
    query.addBindValue(sessionId_);
    QList<Line> lines;
    // A failed query reads as an empty cart, and count then gives 0.
    if (!query.exec())
        return lines;
    while (query.next())
        lines.append({query.value(0).toString(), query.value(1).toInt()});
    return lines;
}

int MarketCart::count() const
{
    int total = 0;
    for (const Line& line : lines())
        total += line.quantity;
    return total;
}

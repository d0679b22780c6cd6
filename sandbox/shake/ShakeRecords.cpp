/*
 * Keeps the shake game's per-user state in two tables of the given database. shake_draws holds one
 * row per user with the running draw count and the last drawn good, overwritten on each save.
 * shake_results gains one row per result and is only appended to here. The constructor creates
 * both tables, so it runs before any query. Each method opens its own query on the shared handle
 * and reports failure as false, an empty list, zero or a default Draw rather than raising.
 */
#include "sandbox/shake/ShakeRecords.h"

#include <QSqlQuery>
#include <QVariant>

ShakeRecords::ShakeRecords(QSqlDatabase db) : db_(std::move(db))
{
    QSqlQuery query(db_);
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS shake_draws (user_id INTEGER PRIMARY KEY,"
                              " draws INTEGER NOT NULL, goods_id TEXT NOT NULL)"));
    query.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS shake_results (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " user_id INTEGER NOT NULL, goods_id TEXT NOT NULL, info TEXT NOT NULL,"
                       " shaken_at INTEGER NOT NULL)"));
}

// A missing row and a failed query both give number 0 and an empty goods id, so the caller's next
// draw number comes out as 1.
ShakeRecords::Draw ShakeRecords::lastDraw(qint64 userId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT draws, goods_id FROM shake_draws WHERE user_id = ?"));
    query.addBindValue(userId);
    if (query.exec() && query.next())
        return {query.value(0).toInt(), query.value(1).toString()};
    return {};
}

bool ShakeRecords::saveDraw(qint64 userId, const Draw& draw)
{
    QSqlQuery query(db_);
    // user_id is the primary key, so this upsert keeps one row per user: a second save replaces
    // draws and goods_id instead of failing on the key.
    query.prepare(QStringLiteral("INSERT INTO shake_draws (user_id, draws, goods_id) VALUES (?, ?, ?)"
                                 " ON CONFLICT (user_id) DO UPDATE SET draws = excluded.draws,"
                                 " goods_id = excluded.goods_id"));
    query.addBindValue(userId);
    query.addBindValue(draw.number);
    query.addBindValue(draw.goodsId);
    return query.exec();
}

bool ShakeRecords::addResult(qint64 userId, const QString& goodsId, const QString& info, qint64 now)
{
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("INSERT INTO shake_results (user_id, goods_id, info, shaken_at) VALUES (?, ?, ?, ?)"));
    query.addBindValue(userId);
    query.addBindValue(goodsId);
    query.addBindValue(info);
    query.addBindValue(now);
    return query.exec();
}

QList<ShakeRecords::Result> ShakeRecords::results(qint64 userId) const
{
    QSqlQuery query(db_);
    // The id tiebreak orders results of the same second newest first; for example, two results
    // stamped 100 with ids 7 and 8 list 8 first.
    query.prepare(QStringLiteral("SELECT id, goods_id, info, shaken_at FROM shake_results WHERE user_id = ?"
                                 " ORDER BY shaken_at DESC, id DESC"));
    query.addBindValue(userId);
    QList<Result> found;
    if (query.exec()) {
        while (query.next())
            found.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                          query.value(3).toLongLong()});
    }
    return found;
}

int ShakeRecords::resultsSince(qint64 userId, qint64 since) const
{
    QSqlQuery query(db_);
    // The comparison is >=, so a result stamped exactly at the given moment is counted. A failed
    // query counts as 0.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM shake_results WHERE user_id = ? AND shaken_at >= ?"));
    query.addBindValue(userId);
    query.addBindValue(since);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

/*
 * Keeps one row per user and good in foot_prints and reads a user's rows back, last looked at
 * first.
 */
#include "sandbox/footprints/FootPrints.h"

#include <QSqlQuery>
#include <QVariant>

bool FootPrints::record(qint64 userId, const QString& goodsId, qint64 now)
{
    QSqlQuery query(db_);
    // The upsert keeps first_seen from the first insert and moves only last_seen. ON CONFLICT
    // needs a unique constraint over (user_id, goods_id) in the table.
    query.prepare(QStringLiteral(
        "INSERT INTO foot_prints (user_id, goods_id, first_seen, last_seen) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (user_id, goods_id) DO UPDATE SET last_seen = excluded.last_seen"));
    query.addBindValue(userId);
    query.addBindValue(goodsId);
    query.addBindValue(now);
    query.addBindValue(now);
    return query.exec();
}

QList<FootPrints::Visit> FootPrints::of(qint64 userId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT goods_id, first_seen, last_seen FROM foot_prints WHERE user_id = ?"
                                 " ORDER BY last_seen DESC, rowid DESC"));
    query.addBindValue(userId);
    QList<Visit> visits;
    // A failed query returns an empty list, the same as a user with no looks.
    if (query.exec()) {
        while (query.next())
            visits.append(
                {query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toLongLong()});
    }
    return visits;
}

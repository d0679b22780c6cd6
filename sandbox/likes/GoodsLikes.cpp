/*
 * Keeps likes as rows of goods_likes through prepared queries on the given database and reads a
 * user's liked ids back, newest first.
 */
#include "sandbox/likes/GoodsLikes.h"

#include "sandbox/data/QueryColumn.h"

#include <QSqlQuery>
#include <QVariant>

bool GoodsLikes::add(qint64 userId, const QString& goodsId, qint64 now)
{
    QSqlQuery query(db_);
    // OR IGNORE turns a row the table rejects as a conflict into a success that inserts nothing.
    query.prepare(
        QStringLiteral("INSERT OR IGNORE INTO goods_likes (user_id, goods_id, liked_at) VALUES (?, ?, ?)"));
    query.addBindValue(userId);
    query.addBindValue(goodsId);
    query.addBindValue(now);
    return query.exec();
}

bool GoodsLikes::remove(qint64 userId, const QString& goodsId)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("DELETE FROM goods_likes WHERE user_id = ? AND goods_id = ?"));
    query.addBindValue(userId);
    query.addBindValue(goodsId);
    return query.exec();
}

QSet<QString> GoodsLikes::likedBy(qint64 userId) const
{
    // The set is built from the ordered list, so it runs the same query; repeated ids collapse
    // into one.
    const QStringList ids = latestFirst(userId);
    return {ids.cbegin(), ids.cend()};
}

QStringList GoodsLikes::latestFirst(qint64 userId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(
        "SELECT goods_id FROM goods_likes WHERE user_id = ? ORDER BY liked_at DESC, rowid DESC"));
    query.addBindValue(userId);
    return firstColumnTexts(query);
}

#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>

// The goods each user likes (the favourites). Liking a good twice or unliking one that is not liked
// changes nothing.
class GoodsLikes
{
public:
    explicit GoodsLikes(QSqlDatabase db) : db_(std::move(db)) {}

    // False when the store could not be written.
    bool add(qint64 userId, const QString& goodsId, qint64 now);
    bool remove(qint64 userId, const QString& goodsId);
    // The ids of the goods the user likes; the goods lists answer "is_mylike" from it.
    QSet<QString> likedBy(qint64 userId) const;
    // The same, the latest liked first.
    QStringList latestFirst(qint64 userId) const;

private:
    QSqlDatabase db_;
};

#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The goods each user has looked at, with when they first and last did.
class FootPrints
{
public:
    struct Visit
    {
        QString goodsId;
        // Epoch seconds.
        qint64 firstSeen = 0;
        qint64 lastSeen = 0;

        bool operator==(const Visit&) const = default;
    };

    explicit FootPrints(QSqlDatabase db) : db_(std::move(db)) {}

    // Notes a look at the good now; false when the store could not be written.
    bool record(qint64 userId, const QString& goodsId, qint64 now);
    // The user's goods, the one looked at last first.
    QList<Visit> of(qint64 userId) const;

private:
    QSqlDatabase db_;
};

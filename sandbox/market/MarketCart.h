#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The marketplace's cart of one browser session: item ids with their quantities, oldest first.
class MarketCart
{
public:
    struct Line
    {
        QString itemId;
        int quantity = 0;
    };

    MarketCart(QSqlDatabase db, QString sessionId) : db_(std::move(db)), sessionId_(std::move(sessionId)) {}

    // One more of the item.
    bool add(const QString& itemId, qint64 now);
    bool remove(const QString& itemId);
    QList<Line> lines() const;
    // The number of pieces in the cart.
    int count() const;

private:
    QSqlDatabase db_;
    QString sessionId_;
};

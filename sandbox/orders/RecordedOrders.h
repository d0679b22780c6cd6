#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

// The orders users have recorded for their rebates. An order belongs to the first user who records
// it; recording it again changes nothing.
class RecordedOrders
{
public:
    struct Entry
    {
        QString orderId;
        qint64 recordedAt = 0;
    };

    explicit RecordedOrders(QSqlDatabase db) : db_(std::move(db)) {}

    // Stores the orders for the user, all or none; returns how many were new.
    std::optional<int> record(qint64 userId, const QStringList& orderIds, qint64 now);
    // The user's orders, the latest recorded first.
    QStringList orderIdsOf(qint64 userId) const;
    QList<Entry> entriesOf(qint64 userId) const;
    // Whether any user has recorded the order.
    bool isRecorded(const QString& orderId) const;

private:
    QSqlDatabase db_;
};

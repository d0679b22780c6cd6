#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <optional>

// The orders users have recorded for their rebates. An order belongs to the first user who records
// it; recording it again changes nothing.
class RecordedOrders
{
public:
    explicit RecordedOrders(QSqlDatabase db) : db_(std::move(db)) {}

    // Stores the orders for the user, all or none; returns how many were new.
    std::optional<int> record(qint64 userId, const QStringList& orderIds, qint64 now);
    // The user's orders, the latest recorded first.
    QStringList orderIdsOf(qint64 userId) const;

private:
    QSqlDatabase db_;
};

#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The withdrawals users asked for, each paid out of the profile's commission balance to the Alipay
// account the user had bound then.
class Withdrawals
{
public:
    struct Withdrawal
    {
        qint64 cents = 0;
        QString account;
        qint64 askedAt = 0;
    };

    explicit Withdrawals(QSqlDatabase db) : db_(std::move(db)) {}

    // Takes the amount off the balance and keeps the withdrawal, both or neither; false when the
    // balance is short or the store fails.
    bool add(qint64 userId, qint64 cents, const QString& account, qint64 now);
    // The latest first.
    QList<Withdrawal> of(qint64 userId) const;
    qint64 totalCentsOf(qint64 userId) const;

private:
    bool ensureTable() const;

    QSqlDatabase db_;
};

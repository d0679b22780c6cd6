/*
 * Keeps users' withdrawal requests in a withdrawals table, created on demand by every public call.
 * add moves money out of the profile's commission balance and records the request inside one
 * transaction. of lists a user's requests newest first, and totalCentsOf sums them.
 */
#include "sandbox/distribution/Withdrawals.h"

#include <QSqlQuery>
#include <QVariant>

bool Withdrawals::ensureTable() const
{
    QSqlQuery query(db_);
    return query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS withdrawals ("
                                     " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                     " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                                     " cents INTEGER NOT NULL,"
                                     " account TEXT NOT NULL,"
                                     " asked_at INTEGER NOT NULL)"));
}

bool Withdrawals::add(qint64 userId, qint64 cents, const QString& account, qint64 now)
{
    // A failed transaction start returns before any statement runs, so nothing needs rolling back.
    if (!ensureTable() || !db_.transaction())
        return false;
    QSqlQuery balance(db_);
    balance.prepare(QStringLiteral("UPDATE profiles SET commission_cents = commission_cents - ?"
                                   " WHERE user_id = ? AND commission_cents >= ?"));
    balance.addBindValue(cents);
    balance.addBindValue(userId);
    balance.addBindValue(cents);
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("INSERT INTO withdrawals (user_id, cents, account, asked_at) VALUES (?, ?, ?, ?)"));
    query.addBindValue(userId);
    query.addBindValue(cents);
    query.addBindValue(account);
    query.addBindValue(now);
    // Anything other than exactly one updated row (a short balance or no profile row) rolls back,
    // so the balance is never reduced without a withdrawal row, nor the reverse.
    if (!balance.exec() || balance.numRowsAffected() != 1 || !query.exec() || !db_.commit()) {
        db_.rollback();
        return false;
    }
    return true;
}

QList<Withdrawals::Withdrawal> Withdrawals::of(qint64 userId) const
{
    QList<Withdrawal> found;
    QSqlQuery query(db_);
    // A failed table creation gives an empty list.
    if (!ensureTable())
        return found;
    query.prepare(QStringLiteral("SELECT cents, account, asked_at FROM withdrawals WHERE user_id = ?"
                                 " ORDER BY id DESC"));
    query.addBindValue(userId);
    if (!query.exec())
        return found;
    while (query.next())
        found.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toLongLong()});
    return found;
}

qint64 Withdrawals::totalCentsOf(qint64 userId) const
{
    qint64 total = 0;
    for (const Withdrawal& withdrawal : of(userId))
        total += withdrawal.cents;
    // With no withdrawals, or on a failed read, the total is 0.
    return total;
}

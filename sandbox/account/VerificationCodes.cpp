#include "sandbox/account/VerificationCodes.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

bool VerificationCodes::ensureTable()
{
    QSqlQuery query(db_);
    return query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS verification_codes ("
                                     " user_name TEXT PRIMARY KEY,"
                                     " code TEXT NOT NULL,"
                                     " sent_at INTEGER NOT NULL,"
                                     " checked_at INTEGER)"));
}

std::optional<QString> VerificationCodes::issue(const QString& userName, qint64 now)
{
    if (!ensureTable())
        return std::nullopt;
    const QString code = QString::number(QRandomGenerator::system()->bounded(1000, 10000));
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO verification_codes (user_name, code, sent_at, "
                                 "checked_at) VALUES (?, ?, ?, NULL)"));
    query.addBindValue(userName);
    query.addBindValue(code);
    query.addBindValue(now);
    if (!query.exec())
        return std::nullopt;
    return code;
}

VerificationCodes::Verdict VerificationCodes::check(const QString& userName, const QString& code, qint64 now)
{
    if (!ensureTable())
        return Verdict::Expired;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT code, sent_at FROM verification_codes WHERE user_name = ?"));
    query.addBindValue(userName);
    if (!query.exec() || !query.next() || now - query.value(1).toLongLong() > kLifetimeSeconds)
        return Verdict::Expired;
    if (query.value(0).toString() != code)
        return Verdict::Wrong;
    QSqlQuery mark(db_);
    mark.prepare(QStringLiteral("UPDATE verification_codes SET checked_at = ? WHERE user_name = ?"));
    mark.addBindValue(now);
    mark.addBindValue(userName);
    return mark.exec() ? Verdict::Accepted : Verdict::Expired;
}

bool VerificationCodes::takeChecked(const QString& userName, qint64 now)
{
    if (!ensureTable())
        return false;
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("DELETE FROM verification_codes WHERE user_name = ? AND checked_at IS NOT NULL"
                       " AND checked_at >= ?"));
    query.addBindValue(userName);
    query.addBindValue(now - kLifetimeSeconds);
    return query.exec() && query.numRowsAffected() == 1;
}

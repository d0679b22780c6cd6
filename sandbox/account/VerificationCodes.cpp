/*
 * Stores one verification code per user name with its send time, check time and count of wrong
 * checks. issue writes a fresh code, and check compares a guess with it, then either marks the row
 * checked or counts a miss. takeChecked uses up a recently checked row by deleting it, so each
 * check lets one later step through.
 */
#include "sandbox/account/VerificationCodes.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

std::optional<QString> VerificationCodes::issue(const QString& userName, qint64 now)
{
    // The upper bound is exclusive, so codes run from 1000 to 9999 and always have four digits.
    const QString code = QString::number(QRandomGenerator::system()->bounded(1000, 10000));
    QSqlQuery query(db_);
    // Replacing the row also clears any earlier check and resets the wrong count.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO verification_codes (user_name, code, sent_at, "
                                 "checked_at, wrong_checks) VALUES (?, ?, ?, NULL, 0)"));
    query.addBindValue(userName);
    query.addBindValue(code);
    query.addBindValue(now);
    if (!query.exec())
        return std::nullopt;
    return code;
}

VerificationCodes::Verdict VerificationCodes::check(const QString& userName, const QString& code, qint64 now)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT code, sent_at FROM verification_codes WHERE user_name = ?"));
    query.addBindValue(userName);
    // For a code sent at 1000, a check at 1600 still finds it live and one at 1601 does not. A
    // missing row or a failed query reads the same way.
    if (!query.exec() || !query.next() || now - query.value(1).toLongLong() > kLifetimeSeconds)
        return Verdict::NoLiveCode;
    if (query.value(0).toString() == code)
        return markChecked(userName, now) ? Verdict::Accepted : Verdict::NoLiveCode;
    countWrongCheck(userName);
    return Verdict::Wrong;
}

void VerificationCodes::countWrongCheck(const QString& userName)
{
    QSqlQuery count(db_);
    count.prepare(
        QStringLiteral("UPDATE verification_codes SET wrong_checks = wrong_checks + 1 WHERE user_name = ?"));
    count.addBindValue(userName);
    count.exec();
    // The count is raised before this delete, so the fifth miss itself reaches the limit and
    // removes the row, and a sixth guess finds no live code.
    QSqlQuery voided(db_);
    voided.prepare(
        QStringLiteral("DELETE FROM verification_codes WHERE user_name = ? AND wrong_checks >= ?"));
    voided.addBindValue(userName);
    voided.addBindValue(kMostWrongChecks);
    voided.exec();
}

bool VerificationCodes::markChecked(const QString& userName, qint64 now)
{
    QSqlQuery mark(db_);
    mark.prepare(QStringLiteral("UPDATE verification_codes SET checked_at = ? WHERE user_name = ?"));
    mark.addBindValue(now);
    mark.addBindValue(userName);
    return mark.exec();
}

bool VerificationCodes::takeChecked(const QString& userName, qint64 now)
{
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("DELETE FROM verification_codes WHERE user_name = ? AND checked_at IS NOT NULL"
                       " AND checked_at >= ?"));
    query.addBindValue(userName);
    query.addBindValue(now - kLifetimeSeconds);
    // The row is deleted here, so a second call for the same check affects no row and returns
    // false.
    return query.exec() && query.numRowsAffected() == 1;
}

/*
 * Enforces the code limits for each user name from one row in code_limits: when a code was last
 * sent, the Beijing day of the wrong-check count, and the count itself. Both refusal checks read
 * the row through recordOf, which treats a count from an earlier day as zero. The two note methods
 * upsert the row, so a new day needs no clean-up.
 */
#include "sandbox/account/CodeLimits.h"

#include "sandbox/core/BeijingTime.h"

#include <QSqlQuery>
#include <QVariant>

namespace {
const QString kLockedForTheDay = QStringLiteral("今日验证码错误次数过多，请明天再试");
} // namespace

std::optional<QString> CodeLimits::refusalToSend(const QString& userName, qint64 now) const
{
    const auto record = recordOf(userName, now);
    // A missing row, or a failed query, refuses nothing.
    if (!record)
        return std::nullopt;
    if (record->wrongChecksToday >= kMostWrongChecksADay)
        return kLockedForTheDay;
    // Seconds left of the resend wait; for example, a code sent at 1000 with now at 1018 gives
    // 1000 + 60 − 1018 = 42.
    const qint64 wait = record->lastSentAt + kResendSeconds - now;
    if (wait > 0)
        return QStringLiteral("验证码获取太频繁，请%1秒后再试").arg(wait);
    return std::nullopt;
}

std::optional<QString> CodeLimits::refusalToCheck(const QString& userName, qint64 now) const
{
    const auto record = recordOf(userName, now);
    if (record && record->wrongChecksToday >= kMostWrongChecksADay)
        return kLockedForTheDay;
    return std::nullopt;
}

void CodeLimits::noteSent(const QString& userName, qint64 now)
{
    QSqlQuery query(db_);
    // A first send creates the row with a zero count for today. A later send moves only
    // last_sent_at and leaves the day and count as they were, so asking for a new code does not
    // clear the day's wrong checks.
    query.prepare(
        QStringLiteral("INSERT INTO code_limits (user_name, last_sent_at, day, wrong_checks)"
                       " VALUES (?, ?, ?, 0)"
                       " ON CONFLICT (user_name) DO UPDATE SET last_sent_at = excluded.last_sent_at"));
    query.addBindValue(userName);
    query.addBindValue(now);
    query.addBindValue(BeijingTime::startOfDay(now));
    query.exec();
}

// A count of an earlier day starts over.
void CodeLimits::noteWrongCheck(const QString& userName, qint64 now)
{
    QSqlQuery query(db_);
    // A new row starts at a count of 1 with last_sent_at 0, so it sets no resend wait. On
    // conflict, the CASE reads the row's old day, because SET expressions see the row as it was
    // before the update: the same day adds one, and another day restarts at 1.
    query.prepare(QStringLiteral(
        "INSERT INTO code_limits (user_name, last_sent_at, day, wrong_checks) VALUES (?, 0, ?, 1)"
        " ON CONFLICT (user_name) DO UPDATE SET day = excluded.day,"
        " wrong_checks = CASE WHEN day = excluded.day THEN wrong_checks + 1 ELSE 1 END"));
    query.addBindValue(userName);
    query.addBindValue(BeijingTime::startOfDay(now));
    query.exec();
}

std::optional<CodeLimits::Record> CodeLimits::recordOf(const QString& userName, qint64 now) const
{
    QSqlQuery query(db_);
    // The day test makes a stale count read as 0 without writing, which matches the restart in
    // noteWrongCheck.
    query.prepare(QStringLiteral("SELECT last_sent_at, CASE WHEN day = ? THEN wrong_checks ELSE 0 END"
                                 " FROM code_limits WHERE user_name = ?"));
    query.addBindValue(BeijingTime::startOfDay(now));
    query.addBindValue(userName);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Record{query.value(0).toLongLong(), query.value(1).toInt()};
}

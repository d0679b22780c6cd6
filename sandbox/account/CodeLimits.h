#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

// How often a user name may have a code sent and checked. Five wrong checks void a code, but a new
// code starts afresh, so four digits fall to a script that keeps asking: a user name gets a new code
// at most once a minute, and after ten wrong checks in a Beijing day, across all its codes, neither a
// code nor a check until the next day. Kept in the database, so a restart forgets nothing.
class CodeLimits
{
public:
    static constexpr qint64 kResendSeconds = 60;
    static constexpr int kMostWrongChecksADay = 10;

    explicit CodeLimits(QSqlDatabase db) : db_(std::move(db)) {}

    // Why the user name gets no code now, e.g. "验证码获取太频繁，请42秒后再试"; nothing when it may.
    std::optional<QString> refusalToSend(const QString& userName, qint64 now) const;
    // Why no code of the user name is checked now; nothing when one may be.
    std::optional<QString> refusalToCheck(const QString& userName, qint64 now) const;
    void noteSent(const QString& userName, qint64 now);
    void noteWrongCheck(const QString& userName, qint64 now);

private:
    struct Record
    {
        qint64 lastSentAt = 0;
        int wrongChecksToday = 0;
    };

    std::optional<Record> recordOf(const QString& userName, qint64 now) const;

    QSqlDatabase db_;
};

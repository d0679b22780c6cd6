#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The codes the service "sends" to a phone or an e-mail address, one per user name. A code is good
// for ten minutes after it was sent and for at most five wrong checks: four digits fall to a few
// thousand guesses otherwise. A checked code lets one registration or reset through within ten
// minutes of the check.
class VerificationCodes
{
public:
    static constexpr qint64 kLifetimeSeconds = 10 * 60;
    static constexpr int kMostWrongChecks = 5;

    explicit VerificationCodes(QSqlDatabase db) : db_(std::move(db)) {}

    // A fresh four-digit code for the user name, in place of any earlier one; nothing when the store
    // cannot be written.
    std::optional<QString> issue(const QString& userName, qint64 now);
    enum class Verdict { Accepted, Wrong, NoLiveCode };

    // Accepted when the code is the user name's live code, which marks the name as checked. A wrong
    // code counts against the live one, which is void after the last wrong check allowed.
    Verdict check(const QString& userName, const QString& code, qint64 now);
    // True, once, for a user name checked within the lifetime.
    bool takeChecked(const QString& userName, qint64 now);

private:
    void countWrongCheck(const QString& userName);
    bool markChecked(const QString& userName, qint64 now);

    QSqlDatabase db_;
};

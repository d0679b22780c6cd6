#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The codes the service "sends" to a phone or an e-mail address, one per user name, in the table
// "verification_codes" (made on first use). A code is good for ten minutes after it was sent; a
// checked code lets one registration or reset through within ten minutes of the check.
class VerificationCodes
{
public:
    static constexpr qint64 kLifetimeSeconds = 10 * 60;

    enum class Verdict { Accepted, Wrong, Expired };

    explicit VerificationCodes(QSqlDatabase db) : db_(std::move(db)) {}

    // A fresh four-digit code for the user name, in place of any earlier one; nothing when the store
    // cannot be written.
    std::optional<QString> issue(const QString& userName, qint64 now);
    // An accepted code marks the user name as checked.
    Verdict check(const QString& userName, const QString& code, qint64 now);
    // True, once, for a user name checked within the lifetime.
    bool takeChecked(const QString& userName, qint64 now);

private:
    bool ensureTable();

    QSqlDatabase db_;
};

#pragma once

#include <QList>
#include <QString>
#include <optional>

// The checks of the forms that choose a password (registration, reset), as plain rules. They run in
// a fixed order and the first failure is the one the user sees: a password of at least 8 characters
// (UTF-16 units, no upper limit, no rule on letters and digits), the same for the repetition,
// registration's referrer ID when the service requires one, and only then whether the two match.
namespace PasswordForm {

inline constexpr int kMinimumLength = 8;

enum class Field { Password, Repeat, Referrer };

struct Problem
{
    QString message;
    // The fields that shake.
    QList<Field> fields;

    bool operator==(const Problem&) const = default;
};

std::optional<Problem> checkRegistration(const QString& password, const QString& repeat,
                                         const QString& referrer, bool referrerRequired);
std::optional<Problem> checkReset(const QString& password, const QString& repeat);

// The referrer ID is required when "extendreg" is stored with any value and "CustomUnit" is "1";
// read from the user defaults at each call.
bool referrerRequired();
// The referrer field's placeholder for the rule.
QString referrerPlaceholder(bool required);

} // namespace PasswordForm

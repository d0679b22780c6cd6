/*
 * Holds the password rules. Both public checks share one private check, which tests length in a
 * fixed order and returns the first failure. Registration passes its referrer problem in through
 * beforeMatch, so that problem ranks after both length tests but before the match test. The
 * referrer rule itself is read from the user defaults.
 */
#include "account/PasswordForm.h"

#include "platform/foundation/UserDefaults.h"
#include "service/KRKit.h"
#include "service/ServerSettings.h"

namespace PasswordForm {

namespace {
bool tooShort(const QString& password)
{
    return password.size() < kMinimumLength;
}

// For example, "abcdefgh" and "abcdefgx" with a required referrer left empty report the referrer;
// with a referrer given, they report the mismatch.
std::optional<Problem> check(const QString& password, const QString& repeat, const QString& shortText,
                             const std::optional<Problem>& beforeMatch)
{
    if (tooShort(password))
        return Problem{shortText, {Field::Password}};
    if (tooShort(repeat))
        return Problem{QStringLiteral("请再次确认您的密码"), {Field::Repeat}};
    if (beforeMatch)
        return beforeMatch;
    if (password != repeat)
        return Problem{QStringLiteral("您两次输入的密码不一致"), {Field::Password, Field::Repeat}};
    return std::nullopt;
}
} // namespace

std::optional<Problem> checkRegistration(const QString& password, const QString& repeat,
                                         const QString& referrer, bool referrerRequired)
{
    std::optional<Problem> missingReferrer;
    // The referrer is checked only when the caller says it is required.
    if (referrerRequired && !kr_isNotEmpty(referrer))
        missingReferrer = Problem{QStringLiteral("请输入推荐人ID"), {Field::Referrer}};
    return check(password, repeat, QStringLiteral("密码长度至少为8位"), missingReferrer);
}

std::optional<Problem> checkReset(const QString& password, const QString& repeat)
{
    return check(password, repeat, QStringLiteral("密码至少为8位数"), std::nullopt);
}

bool referrerRequired()
{
    const UserDefaults& defaults = UserDefaults::standardUserDefaults();
    // "extendreg" only needs to exist; "CustomUnit" must be exactly "1".
    return defaults.hasKey(ServerSettings::kExtendreg) &&
           defaults.stringForKey(ServerSettings::kCustomUnit) == QLatin1String("1");
}

QString referrerPlaceholder(bool required)
{
    return QStringLiteral("推荐人ID,%1").arg(required ? QStringLiteral("必填") : QStringLiteral("选填"));
}

} // namespace PasswordForm

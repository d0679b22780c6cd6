/*
 * Checks PasswordForm's validation functions against tables of inputs. checkRegistration and
 * checkReset return the first Problem found, a message plus the fields to mark, or nullopt when
 * all checks pass. The referrer rule reads UserDefaults at each call. ReferrerRuleTest runs under
 * AppTest because it writes to the standard UserDefaults.
 */
#include "account/PasswordForm.h"

#include "platform/foundation/UserDefaults.h"
#include "service/ServerSettings.h"
#include "support/AppTest.h"

using PasswordForm::Field;
using PasswordForm::Problem;

namespace {
// k7 and k8 lie on either side of the 8 character minimum. k8Other differs from k8 only in its
// last character, so only the match check can fail. k30 shows that 30 characters are still
// accepted.
const QString k7 = QStringLiteral("abcdefg");
const QString k8 = QStringLiteral("abcdefgh");
const QString k8Other = QStringLiteral("abcdefgX");
const QString k30 = QString(30, u'x');
} // namespace

// The first failing check is the one shown; the referrer comes before the match, and a repetition
// too short wins over a mismatch.
TEST(PasswordForm, RegistrationChecksRunInOrder)
{
    struct Case
    {
        QString password;
        QString repeat;
        QString referrer;
        bool required;
        std::optional<Problem> problem;
    };
    const Problem tooShort{QStringLiteral("密码长度至少为8位"), {Field::Password}};
    const Problem repeat{QStringLiteral("请再次确认您的密码"), {Field::Repeat}};
    const Problem referrer{QStringLiteral("请输入推荐人ID"), {Field::Referrer}};
    const Problem mismatch{QStringLiteral("您两次输入的密码不一致"), {Field::Password, Field::Repeat}};
    // {k8, k8Other, "", true} expects the referrer problem, not the mismatch, because the missing
    // referrer is found first. The last row shows that length counts QString characters: eight
    // Chinese characters pass.
    const Case cases[] = {
        {"", k8, "", false, tooShort},
        {k7, k7, "", false, tooShort},
        {k8, k8, "", false, std::nullopt},
        {k30, k30, "", false, std::nullopt},
        {k8, "", "", false, repeat},
        {k8, k7, "", false, repeat},
        {k8, k8, " \t", true, referrer},
        {k8, k8Other, "", true, referrer},
        {k8, k8Other, "", false, mismatch},
        {k8, k8, "10086", true, std::nullopt},
        {QStringLiteral("密码密码密码密码"), QStringLiteral("密码密码密码密码"), "", false, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each row is traced as password / repeat / referrer.
        SCOPED_TRACE(QStringList({c.password, c.repeat, c.referrer}).join(" / ").toStdString());
        EXPECT_EQ(PasswordForm::checkRegistration(c.password, c.repeat, c.referrer, c.required), c.problem);
    }
}

TEST(PasswordForm, ResetSaysItsOwnLengthTextAndHasNoReferrer)
{
    // A reset has its own too-short message but the same repeat and mismatch messages as
    // registration.
    EXPECT_EQ(PasswordForm::checkReset(k7, k7),
              (Problem{QStringLiteral("密码至少为8位数"), {Field::Password}}));
    EXPECT_EQ(PasswordForm::checkReset(k8, k7),
              (Problem{QStringLiteral("请再次确认您的密码"), {Field::Repeat}}));
    EXPECT_EQ(PasswordForm::checkReset(k8, k8Other),
              (Problem{QStringLiteral("您两次输入的密码不一致"), {Field::Password, Field::Repeat}}));
    EXPECT_EQ(PasswordForm::checkReset(k8, k8), std::nullopt);
}

class ReferrerRuleTest : public AppTest
{
};

// Required only with "extendreg" stored (any value) and "CustomUnit" exactly "1".
TEST_F(ReferrerRuleTest, FollowsTheStoredSettingsAtEachCall)
{
    struct Case
    {
        QVariant extendreg;
        QVariant customUnit;
        bool required;
    };
    // A stored "" or 0 still counts as stored, while an invalid QVariant does not. An int 1 counts
    // as "1", but " 1" with a leading space does not.
    const Case cases[] = {
        {{}, "1", false},   {"1", "1", true}, {"", "1", true}, {0, "1", true},
        {"1", "元", false}, {"1", {}, false}, {"1", 1, true},  {"1", " 1", false},
    };
    UserDefaults& defaults = UserDefaults::standardUserDefaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extendreg.toString().toStdString() + " / " + c.customUnit.toString().toStdString());
        // Each row overwrites the previous one with no reset in between, so a cached answer would
        // fail the next row.
        defaults.setObject(c.extendreg, ServerSettings::kExtendreg);
        defaults.setObject(c.customUnit, ServerSettings::kCustomUnit);
        EXPECT_EQ(PasswordForm::referrerRequired(), c.required);
        EXPECT_EQ(PasswordForm::referrerPlaceholder(c.required),
                  c.required ? QStringLiteral("推荐人ID,必填") : QStringLiteral("推荐人ID,选填"));
    }
}

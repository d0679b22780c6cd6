/*
 * Decides whether an updateUser request may be stored. It checks the phone number, then the e-mail
 * address, then the Alipay fields, and answers the first refusal that applies. A phone or e-mail
 * is refused when another user's profile holds it, and a phone also when another user logs in with
 * it. The Alipay account and real name are refused once an account is bound and either would
 * change.
 */
#include "sandbox/profile/BindingRules.h"

#include <QSqlQuery>

namespace BindingRules {

namespace {
// Binds the value and then the user id, in the order of the two placeholders. A query that fails
// to run counts as not found.
bool found(QSqlQuery& query, const QString& value, qint64 userId)
{
    query.addBindValue(value);
    query.addBindValue(userId);
    return query.exec() && query.next();
}

// Whether another user's profile holds the value, or, for a phone number, another user logs in with it.
bool takenByOther(const QSqlDatabase& db, const QString& column, const QString& value, qint64 userId)
{
    QSqlQuery profiles(db);
    profiles.prepare(
        QStringLiteral("SELECT user_id FROM profiles WHERE %1 = ? AND user_id != ?").arg(column));
    if (found(profiles, value, userId))
        return true;
    // An e-mail is checked against profiles alone, while a phone is also checked against the users
    // table.
    if (column != QLatin1String("phone"))
        return false;
    QSqlQuery users(db);
    users.prepare(QStringLiteral("SELECT id FROM users WHERE phone = ? AND id != ?"));
    return found(users, value, userId);
}

bool changes(const QMap<QString, QString>& fields, const QString& key, const QString& bound)
{
    // An absent field leaves the bound value as it is, and sending the same value counts as no
    // change.
    return fields.contains(key) && fields.value(key) != bound;
}
} // namespace

std::optional<QString> refusal(QSqlDatabase db, const SandboxProfile& profile,
                               const QMap<QString, QString>& fields)
{
    const QString phone = fields.value(QStringLiteral("phone"));
    // An empty or absent phone is not checked, so clearing it is never refused here.
    if (!phone.isEmpty() && takenByOther(db, QStringLiteral("phone"), phone, profile.userId))
        return QStringLiteral("该手机号已绑定其他账号");
    const QString email = fields.value(QStringLiteral("email"));
    if (!email.isEmpty() && takenByOther(db, QStringLiteral("email"), email, profile.userId))
        return QStringLiteral("该邮箱已绑定其他账号");
    // While no zfb_au is bound, both the Alipay account and the real name may change freely.
    const bool alipayBound = !profile.zfbAu.isEmpty();
    if (alipayBound && (changes(fields, QStringLiteral("zfb_au"), profile.zfbAu) ||
                        changes(fields, QStringLiteral("realname"), profile.realname)))
        return QStringLiteral("支付宝只能绑定一次，如要更改请联系客服");
    return std::nullopt;
}

} // namespace BindingRules

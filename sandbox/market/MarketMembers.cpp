/*
 * Checks a member's sign-in against the service's users and turns a match into a trade session.
 * The account is first tried as given with the MD5 of the password. If no user matches, it is
 * tried again through the phone of the first user whose nickname equals it. The session carries
 * the member id, the user's nickname, the shared avatar image and the given time in UTC.
 */
#include "sandbox/market/MarketMembers.h"

#include "sandbox/core/SandboxContext.h"
#include "sandbox/market/MarketArt.h"
#include "service/Times.h"

#include <QSqlQuery>
#include <QVariant>

namespace MarketMembers {

namespace {
// The platform numbers its members on from here.
constexpr qint64 kFirstMemberId = 2200000000;

// Several users may share a nickname, so ORDER BY id LIMIT 1 takes the lowest id. The result is an
// empty string when none matches or the query fails.
QString phoneOfNick(SandboxContext& context, const QString& nick)
{
    QSqlQuery query(context.database().handle());
    query.prepare(QStringLiteral("SELECT phone FROM users WHERE nickname = ? ORDER BY id LIMIT 1"));
    query.addBindValue(nick);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}
} // namespace

std::optional<TradeSession> signIn(SandboxContext& context, const QString& account, const QString& password,
                                   qint64 now)
{
    const QString name = account.trimmed();
    // An account of only spaces trims to empty, so it is refused here like an empty password,
    // before any lookup.
    if (name.isEmpty() || password.isEmpty())
        return std::nullopt;
    const QString pwd = Times::md5(password);
    auto user = context.accounts().userForLogin(name, pwd);
    if (!user)
        user = context.accounts().userForLogin(phoneOfNick(context, name), pwd);
    if (!user)
        return std::nullopt;
    // The member id is the user id offset by kFirstMemberId, so user 15 becomes 2200000015.
    return TradeSession{QString::number(kFirstMemberId + user->id), user->nickname,
                        context.imageUrl(MarketArt::kAvatar), QDateTime::fromSecsSinceEpoch(now, Qt::UTC)};
}

} // namespace MarketMembers

/*
 * Maps a platform account to a local user through the social_accounts table, keyed by account type
 * and platform id. find joins that table to users. add first creates a user whose login name is
 * built from the type and id, then links it. Both create the table on demand, so no setup call is
 * needed, and each reports a database failure as an empty result.
 */
#include "sandbox/social/SocialAccounts.h"

#include "sandbox/account/LoginReply.h"
#include "sandbox/data/Accounts.h"

#include <QSqlQuery>
#include <QVariant>

bool SocialAccounts::ensureTable()
{
    QSqlQuery query(db_);
    // The composite key allows one link per type and platform id. The cascade clause ties the link
    // to its user row.
    return query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS social_accounts ("
                                     " type INTEGER NOT NULL,"
                                     " platform_id TEXT NOT NULL,"
                                     " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                                     " created_at INTEGER NOT NULL,"
                                     " PRIMARY KEY (type, platform_id))"));
}

QString SocialAccounts::loginName(Type type, const QString& platformId)
{
    // Indexed by the enum's value: QQ (1) with id "ABC" gives "qq_ABC". Slot 0 matches no Type.
    static const char* const prefixes[] = {"", "qq_", "taobao_", "weixin_"};
    return QString::fromLatin1(prefixes[type]) + platformId;
}

std::optional<User> SocialAccounts::find(Type type, const QString& platformId)
{
    if (!ensureTable())
        return std::nullopt;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT users.id, users.phone, users.nickname FROM social_accounts"
                                 " JOIN users ON users.id = social_accounts.user_id"
                                 " WHERE social_accounts.type = ? AND social_accounts.platform_id = ?"));
    query.addBindValue(int(type));
    query.addBindValue(platformId);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return User{query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()};
}

std::optional<User> SocialAccounts::add(Type type, const QString& platformId, const QString& nickname,
                                        qint64 now)
{
    if (!ensureTable())
        return std::nullopt;
    // Nobody knows this password: the account logs in only through its platform.
    const auto user = Accounts(db_).addUser(loginName(type, platformId), LoginReply::freshToken(), nickname);
    if (!user)
        return std::nullopt;
    QSqlQuery query(db_);
    // A second link for the same type and platform id breaks the primary key, and add then returns
    // nothing.
    query.prepare(QStringLiteral(
        "INSERT INTO social_accounts (type, platform_id, user_id, created_at) VALUES (?, ?, ?, ?)"));
    query.addBindValue(int(type));
    query.addBindValue(platformId);
    query.addBindValue(user->id);
    query.addBindValue(now);
    if (!query.exec())
        return std::nullopt;
    return user;
}

#pragma once

#include "sandbox/data/User.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// Which user a QQ, Taobao or WeChat account logs in as, in the table "social_accounts" (made on
// first use): one user per platform and platform user id, made at its first login. Such a user's
// login name is the platform and the id, never a phone, so that a phone stays free to bind.
class SocialAccounts
{
public:
    // The account types of "act=api&ctrl=threelogin".
    enum Type { QQ = 1, Taobao = 2, WeChat = 3 };

    explicit SocialAccounts(QSqlDatabase db) : db_(std::move(db)) {}

    std::optional<User> find(Type type, const QString& platformId);
    // Makes the user, with the nickname, and links the account to it.
    std::optional<User> add(Type type, const QString& platformId, const QString& nickname, qint64 now);

    static QString loginName(Type type, const QString& platformId);

private:
    bool ensureTable();

    QSqlDatabase db_;
};

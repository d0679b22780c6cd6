#pragma once

#include "sandbox/data/User.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The demo account, seeded into every new data folder with the users of seededUsers(). Its password
// is "123456"; the client sends it as "pwd", the MD5 of the typed text.
inline constexpr auto kDemoPhone = "13800138000";
inline constexpr auto kDemoPassword = "123456";
inline constexpr auto kDemoNickname = "省钱达人";
inline constexpr auto kDemoToken = "3f2a9c7b51e84d06a1c5b9e7d2f04a68";

// Users and their login tokens. A password ("pwd", itself the MD5 of the typed text) is kept only
// as a salted PBKDF2 digest, a token only as its SHA-256, so the file gives neither away. A token
// lasts thirty days, and a new password ends every token of its user.
class Accounts
{
public:
    explicit Accounts(QSqlDatabase db) : db_(std::move(db)) {}

    // A user a person can log in with: the phone, the typed password and the nickname.
    struct SeededUser
    {
        const char* phone;
        const char* password;
        const char* nickname;
    };
    // The demo user first, then a few more, as the README lists them.
    static QList<SeededUser> seededUsers();

    static constexpr qint64 kTokenLifetimeSeconds = 30 * 24 * 3600;

    // Adds the seeded users whose phones are not yet registered, and renews the demo user's token.
    bool seedUsers();
    // Whether the user is one of the seeded users, the only ones with a history.
    static bool isSeeded(const User& user);
    std::optional<User> addUser(const QString& phone, const QString& pwd, const QString& nickname);
    bool addToken(qint64 userId, const QString& token);
    std::optional<User> userForToken(const QString& token) const;
    std::optional<User> userForLogin(const QString& phone, const QString& pwd) const;
    // The user whose phone, or whose profile's e-mail address, is the name.
    std::optional<User> userForName(const QString& name) const;
    bool setPassword(qint64 userId, const QString& pwd);

private:
    std::optional<User> userWhere(const QString& condition, const QVariant& value) const;

    QSqlDatabase db_;
};

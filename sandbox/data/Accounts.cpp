/*
 * Keeps users and login tokens in the users and tokens tables. Passwords are stored as PBKDF2
 * records with a random salt and tokens as SHA-256 hex, so every lookup compares digests, never
 * the plain values. Each query binds its values; userWhere() adds only fixed condition texts from
 * this file. seedUsers() adds the missing seeded users, then deletes and reinserts the demo
 * token's row so that it starts a fresh lifetime.
 */
#include "sandbox/data/Accounts.h"

#include "platform/foundation/Clock.h"
#include "service/Times.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {
// Written into each record and read back by matchesRecord(), so older records still verify if this
// number changes.
constexpr int kIterations = 10000;
const QString kScheme = QStringLiteral("pbkdf2-sha256");

QString tokenHash(const QString& token)
{
    // Unsalted, so one token always gives the same hash and can be found with an equality lookup.
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QByteArray derive(const QString& pwd, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pwd.toUtf8(), salt, iterations, 32);
}

// "pbkdf2-sha256$iterations$salt$digest", salt and digest in hex.
QString passwordRecord(const QString& pwd)
{
    QByteArray salt(16, Qt::Uninitialized);
    // The 16 salt bytes are filled as four 32-bit words of system randomness.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toHex()),
                       QString::fromLatin1(derive(pwd, salt, kIterations).toHex())}
        .join(u'$');
}

bool matchesRecord(const QString& pwd, const QString& record)
{
    const QStringList parts = record.split(u'$');
    // A record in any other format never matches.
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    // The salt and iteration count come from the record itself, so each password is checked with
    // the parameters it was stored with.
    const QByteArray digest = derive(pwd, QByteArray::fromHex(parts.at(2).toLatin1()), parts.at(1).toInt());
    return digest.toHex() == parts.at(3).toLatin1();
}

qint64 nowSeconds()
{
    // Times are stored as whole epoch seconds from Clock, rounded down.
    return Clock::current().nowMs() / 1000;
}
} // namespace

QList<Accounts::SeededUser> Accounts::seededUsers()
{
    return {{kDemoPhone, kDemoPassword, kDemoNickname},
            {"13700137000", "qwe123", "购物小能手"},
            {"15800158000", "888888", "返利新人"}};
}

bool Accounts::seedUsers()
{
    for (const SeededUser& seeded : seededUsers()) {
        const QString phone = QString::fromUtf8(seeded.phone);
        // A phone that is already registered is skipped, so a later start keeps a seeded user's
        // changed password.
        if (userWhere(QStringLiteral("phone = ?"), phone))
            continue;
        // The password stored is the MD5 of the typed text, the same form the client sends as
        // "pwd".
        if (!addUser(phone, Times::md5(QString::fromUtf8(seeded.password)),
                     QString::fromUtf8(seeded.nickname)))
            return false;
    }
    // The demo user's token is fixed, so that tests and scripts can use it without a login; each
    // start gives it a fresh lifetime.
    const auto demo = userWhere(QStringLiteral("phone = ?"), QString::fromLatin1(kDemoPhone));
    QSqlQuery stale(db_);
    stale.prepare(QStringLiteral("DELETE FROM tokens WHERE token_hash = ?"));
    stale.addBindValue(tokenHash(QString::fromLatin1(kDemoToken)));
    // The old row must go first: token_hash is the primary key, so inserting the same token again
    // would fail.
    return demo && stale.exec() && addToken(demo->id, QString::fromLatin1(kDemoToken));
}

bool Accounts::isSeeded(const User& user)
{
    const QList<SeededUser> seeded = seededUsers();
    return std::any_of(seeded.cbegin(), seeded.cend(),
                       [&](const SeededUser& s) { return user.phone == QLatin1String(s.phone); });
}

std::optional<User> Accounts::addUser(const QString& phone, const QString& pwd, const QString& nickname)
{
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("INSERT INTO users (phone, password, nickname, created_at) VALUES (?, ?, ?, ?)"));
    query.addBindValue(phone);
    query.addBindValue(passwordRecord(pwd));
    query.addBindValue(nickname);
    query.addBindValue(nowSeconds());
    // Fails, for one, on a phone already registered, since phone is UNIQUE.
    if (!query.exec())
        return std::nullopt;
    return User{query.lastInsertId().toLongLong(), phone, nickname};
}

bool Accounts::addToken(qint64 userId, const QString& token)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO tokens (token_hash, user_id, created_at) VALUES (?, ?, ?)"));
    query.addBindValue(tokenHash(token));
    query.addBindValue(userId);
    query.addBindValue(nowSeconds());
    return query.exec();
}

std::optional<User> Accounts::userForToken(const QString& token) const
{
    // An empty token finds no user without querying.
    if (token.isEmpty())
        return std::nullopt;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT user_id FROM tokens WHERE token_hash = ? AND created_at > ?"));
    query.addBindValue(tokenHash(token));
    // Only tokens younger than thirty days count; with now at 3,000,000 s, created_at must exceed
    // 408,000.
    query.addBindValue(nowSeconds() - kTokenLifetimeSeconds);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return userWhere(QStringLiteral("id = ?"), query.value(0));
}

std::optional<User> Accounts::userForLogin(const QString& phone, const QString& pwd) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT password FROM users WHERE phone = ?"));
    query.addBindValue(phone);
    // An unknown phone and a wrong password both give nullopt, so the caller cannot tell them
    // apart.
    if (!query.exec() || !query.next() || !matchesRecord(pwd, query.value(0).toString()))
        return std::nullopt;
    return userWhere(QStringLiteral("phone = ?"), phone);
}

std::optional<User> Accounts::userForName(const QString& name) const
{
    if (name.isEmpty())
        return std::nullopt;
    // A match on the phone wins over a match on a profile's e-mail address.
    if (auto byPhone = userWhere(QStringLiteral("phone = ?"), name))
        return byPhone;
    // The profiles' table exists once a profile was read; before that no user has an address.
    return userWhere(QStringLiteral("id = (SELECT user_id FROM profiles WHERE email = ?)"), name);
}

// Whoever knew the old password may hold a token: the new password ends them all.
bool Accounts::setPassword(qint64 userId, const QString& pwd)
{
    // The new password and the deletion of the user's tokens commit together or not at all.
    if (!db_.transaction())
        return false;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("UPDATE users SET password = ? WHERE id = ?"));
    query.addBindValue(passwordRecord(pwd));
    query.addBindValue(userId);
    QSqlQuery tokens(db_);
    tokens.prepare(QStringLiteral("DELETE FROM tokens WHERE user_id = ?"));
    tokens.addBindValue(userId);
    // Requiring exactly one changed row rejects an unknown user id, for which the UPDATE alone
    // would succeed.
    if (query.exec() && query.numRowsAffected() == 1 && tokens.exec() && db_.commit())
        return true;
    db_.rollback();
    return false;
}

std::optional<User> Accounts::userWhere(const QString& condition, const QVariant& value) const
{
    QSqlQuery query(db_);
    // The condition is pasted into the SQL text; only the value is bound.
    query.prepare(QStringLiteral("SELECT id, phone, nickname FROM users WHERE ") + condition);
    query.addBindValue(value);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return User{query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()};
}

/*
 * Keeps one row of figures and contact texts per user in the table "profiles", read together with
 * the account's nickname from "users". forUser is the step the others rely on: it creates the
 * table if needed, reads the row, and inserts a default row when there is none before reading
 * again. update runs the nickname and profile changes in one transaction, so both or neither are
 * kept. linkTaobao marks the Taobao link after making sure the row exists.
 */
#include "sandbox/profile/Profiles.h"

#include "sandbox/data/Accounts.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {
// Text columns, nullable: a NULL is a field the user never filled.
const QStringList kTextColumns{
    QStringLiteral("phone"),  QStringLiteral("sex"),       QStringLiteral("head_img"),
    QStringLiteral("email"),  QStringLiteral("qq"),        QStringLiteral("realname"),
    QStringLiteral("zfb_au"), QStringLiteral("address"),   QStringLiteral("vip"),
    QStringLiteral("tid"),    QStringLiteral("taobao_au"), QStringLiteral("three_nickname")};
// The user's one name lives with the account, where the web pages and the login read it too.
const QString kNickname = QStringLiteral("nickname");

QString text(const QSqlQuery& query, const char* column)
{
    const QVariant value = query.value(QString::fromLatin1(column));
    // Keeps SQL NULL as a null QString, so a field never filled stays apart from one set to an
    // empty text.
    return value.isNull() ? QString() : value.toString();
}

qint64 number(const QSqlQuery& query, const char* column)
{
    // A NULL or non-numeric value reads as 0; the number columns are NOT NULL with default 0.
    return query.value(QString::fromLatin1(column)).toLongLong();
}
} // namespace

Profiles::Profiles(QSqlDatabase db) : db_(std::move(db)) {}

const QStringList& Profiles::editableFields()
{
    static const QStringList fields{kNickname,
                                    QStringLiteral("email"),
                                    QStringLiteral("phone"),
                                    QStringLiteral("address"),
                                    QStringLiteral("realname"),
                                    QStringLiteral("zfb_au"),
                                    QStringLiteral("sex"),
                                    QStringLiteral("qq"),
                                    QStringLiteral("head_img")};
    return fields;
}

// Thresholds on growth: up to 499 is 普通会员, 500 to 999 白银会员, 1000 to 1999 黄金会员, 2000 and above
// 钻石会员.
QString Profiles::levelOf(qint64 growth)
{
    if (growth >= 2000)
        return QStringLiteral("钻石会员");
    if (growth >= 1000)
        return QStringLiteral("黄金会员");
    if (growth >= 500)
        return QStringLiteral("白银会员");
    return QStringLiteral("普通会员");
}

bool Profiles::ensureTable()
{
    // Deleting the user's account removes the row through the cascade, where the database enforces
    // foreign keys.
    QStringList columns{QStringLiteral("user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE")};
    for (const QString& column : kTextColumns)
        columns << column + QStringLiteral(" TEXT");
    for (const char* column : {"growth", "integral", "money_cents", "returnmoney_cents", "commission_cents",
                               "check_time", "check_num"})
        columns << QString::fromLatin1(column) + QStringLiteral(" INTEGER NOT NULL DEFAULT 0");
    QSqlQuery query(db_);
    // An existing table keeps the columns it was made with, even when they differ from this list.
    return query.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS profiles (%1)").arg(columns.join(QStringLiteral(", "))));
}

std::optional<SandboxProfile> Profiles::read(qint64 userId) const
{
    QSqlQuery query(db_);
    // With the join, a row whose user is gone reads as absent, like a user with no row yet; the
    // alias keeps the account's nickname apart from the profile columns.
    query.prepare(QStringLiteral("SELECT p.*, u.nickname AS user_nickname FROM profiles p"
                                 " JOIN users u ON u.id = p.user_id WHERE p.user_id = ?"));
    query.addBindValue(userId);
    if (!query.exec() || !query.next())
        return std::nullopt;
    SandboxProfile profile;
    profile.userId = userId;
    profile.nickname = text(query, "user_nickname");
    profile.phone = text(query, "phone");
    profile.sex = text(query, "sex");
    profile.headImg = text(query, "head_img");
    profile.email = text(query, "email");
    profile.qq = text(query, "qq");
    profile.realname = text(query, "realname");
    profile.zfbAu = text(query, "zfb_au");
    profile.address = text(query, "address");
    profile.vip = text(query, "vip");
    profile.tid = text(query, "tid");
    profile.taobaoAu = text(query, "taobao_au");
    profile.threeNickname = text(query, "three_nickname");
    profile.growth = number(query, "growth");
    profile.integral = number(query, "integral");
    profile.moneyCents = number(query, "money_cents");
    profile.returnMoneyCents = number(query, "returnmoney_cents");
    profile.commissionCents = number(query, "commission_cents");
    profile.checkTime = number(query, "check_time");
    profile.checkNum = number(query, "check_num");
    return profile;
}

namespace {
struct Figures
{
    qint64 growth = 0;
    qint64 integral = 0;
    qint64 moneyCents = 0;
    qint64 returnMoneyCents = 0;
    qint64 commissionCents = 0;
};

// A seeded user has a history whose figures vary with the id, so that two users never look alike
// and one user stays the same; every other account starts at zero.
Figures startingFigures(const User& user)
{
    if (!Accounts::isSeeded(user))
        return {};
    const qint64 id = user.id;
    // Each figure is a base plus a remainder, so it stays in a fixed range (growth 320 to 2419).
    // For id 3: growth 320 + 2031 = 2351 (钻石会员), integral 1280 + 1167 = 2447, balance 3650 + 3750
    // = 7400 cents, return 12864 + 21930 = 34794, commission 1235 + 9390 % 9000 = 1625.
    return {320 + (id * 677) % 2100, 1280 + (id * 389) % 5000, 3650 + (id * 1250) % 20000,
            12864 + (id * 7310) % 40000, 1235 + (id * 3130) % 9000};
}
} // namespace

bool Profiles::insertDefaults(const User& user, qint64 now)
{
    const Figures figures = startingFigures(user);
    QSqlQuery query(db_);
    // INSERT OR IGNORE keeps any row already there for the user; sex starts as '0' and check_num
    // as 0, and the nickname stays with the account.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO profiles (user_id, phone, sex, vip, tid, growth, "
                                 "integral, money_cents, returnmoney_cents, commission_cents, check_time, "
                                 "check_num) VALUES (?, ?, '0', ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
    query.addBindValue(user.id);
    query.addBindValue(user.phone);
    query.addBindValue(levelOf(figures.growth));
    // User 42 gets the tid "100042".
    query.addBindValue(QString::number(100000 + user.id));
    query.addBindValue(figures.growth);
    query.addBindValue(figures.integral);
    query.addBindValue(figures.moneyCents);
    query.addBindValue(figures.returnMoneyCents);
    query.addBindValue(figures.commissionCents);
    query.addBindValue(now);
    return query.exec();
}

std::optional<SandboxProfile> Profiles::forUser(const User& user, qint64 now)
{
    if (!ensureTable())
        return std::nullopt;
    if (std::optional<SandboxProfile> stored = read(user.id))
        return stored;
    if (!insertDefaults(user, now))
        return std::nullopt;
    // Read again so the result carries the defaults and the account nickname exactly as stored.
    return read(user.id);
}

bool Profiles::update(const User& user, const QMap<QString, QString>& fields, qint64 now)
{
    // The row must exist first, because an UPDATE of a missing row succeeds while changing
    // nothing.
    if (!forUser(user, now) || !db_.transaction())
        return false;
    if (updateNickname(user, fields) && updateProfile(user, fields) && db_.commit())
        return true;
    // Any failed step, the commit included, undoes both writes, so the nickname never changes
    // without the other fields.
    db_.rollback();
    return false;
}

bool Profiles::updateNickname(const User& user, const QMap<QString, QString>& fields)
{
    // Absent means untouched; a present but empty nickname is stored as empty.
    if (!fields.contains(kNickname))
        return true;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("UPDATE users SET nickname = ? WHERE id = ?"));
    query.addBindValue(fields.value(kNickname));
    query.addBindValue(user.id);
    return query.exec();
}

bool Profiles::updateProfile(const User& user, const QMap<QString, QString>& fields)
{
    QStringList assignments;
    QVariantList values;
    // Only names from editableFields go into the SQL text, and the values go as bound parameters;
    // other keys are ignored, and the nickname is skipped because it lives in "users".
    for (const QString& field : editableFields()) {
        if (field == kNickname || !fields.contains(field))
            continue;
        assignments << field + QStringLiteral(" = ?");
        values << fields.value(field);
    }
    // Nothing to set counts as success, so an update that carries only a nickname still commits.
    if (assignments.isEmpty())
        return true;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("UPDATE profiles SET %1 WHERE user_id = ?")
                      .arg(assignments.join(QStringLiteral(", "))));
    for (const QVariant& value : values)
        query.addBindValue(value);
    query.addBindValue(user.id);
    return query.exec();
}

bool Profiles::linkTaobao(const User& user, const QString& nick, qint64 now)
{
    if (!forUser(user, now))
        return false;
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("UPDATE profiles SET three_nickname = ?, taobao_au = '1' WHERE user_id = ?"));
    query.addBindValue(nick);
    query.addBindValue(user.id);
    return query.exec();
}

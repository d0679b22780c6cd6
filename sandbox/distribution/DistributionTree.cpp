/*
 * Stores the referral tree and derives commissions from it. Each referrers row points a user at a
 * parent, stored as the parent's promotion ID text; parentOf decodes it upward and membersOf
 * matches it downward. ensure must run first: it creates the tables and seeds demo links and
 * orders once, marked by a row in distribution_seed. commissionsOf walks down the tree level by
 * level, turns each member's recorded orders into commissions with ordersOf, then sorts them.
 */
#include "sandbox/distribution/DistributionTree.h"

#include "sandbox/data/Accounts.h"

#include <QSqlQuery>
#include <QVariant>

namespace {
// The seeded tree: 购物小能手 joined through the demo user, 返利新人 through 购物小能手.
const char* const kFirstLevelPhone = "13700137000";
const char* const kSecondLevelPhone = "15800158000";
const QString kSeedPrefix = QStringLiteral("FX");

bool run(QSqlDatabase db, const QString& statement)
{
    QSqlQuery query(db);
    return query.exec(statement);
}
} // namespace

int DistributionTree::percentOf(int level)
{
    // Example: an 8800-cent order at level 2 earns 8800 * 5 / 100 = 440 cents. Levels beyond
    // kLevels earn nothing.
    switch (level) {
    case 1:
        return 10;
    case 2:
        return 5;
    case 3:
        return 2;
    default:
        return 0;
    }
}

QString DistributionTree::levelText(int level)
{
    static const QStringList texts{QStringLiteral("一级"), QStringLiteral("二级"), QStringLiteral("三级")};
    // Levels outside 1 to kLevels give an empty string.
    return level >= 1 && level <= kLevels ? texts.at(level - 1) : QString();
}

bool DistributionTree::ensure(qint64 now)
{
    // The same table the phone binding keeps its referrers in.
    const bool tables =
        run(db_, QStringLiteral("CREATE TABLE IF NOT EXISTS referrers ("
                                " user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,"
                                " referrer TEXT NOT NULL,"
                                " given_at INTEGER NOT NULL)")) &&
        run(db_, QStringLiteral("CREATE TABLE IF NOT EXISTS distribution_seed (done INTEGER PRIMARY KEY)"));
    if (!tables)
        return false;
    QSqlQuery done(db_);
    if (!done.exec(QStringLiteral("SELECT 1 FROM distribution_seed")))
        return false;
    // An existing marker row skips seeding; otherwise seed runs and its result becomes ensure's
    // result.
    return done.next() || seed(now);
}

bool DistributionTree::seed(qint64 now)
{
    const auto demo = userByPhone(QString::fromLatin1(kDemoPhone));
    const auto first = userByPhone(QString::fromLatin1(kFirstLevelPhone));
    const auto second = userByPhone(QString::fromLatin1(kSecondLevelPhone));
    // When a seeded user is missing, only the marker is written, so later calls stop trying to
    // seed.
    if (!demo || !first || !second)
        return run(db_, QStringLiteral("INSERT INTO distribution_seed (done) VALUES (1)"));
    QList<qint64> firstPays;
    // Pays run 5000, 6370, … up to 20070 cents for n = 0 to 11.
    for (int n = 0; n < 12; ++n)
        firstPays.append(5000 + n * 1370);
    const qint64 day = 24 * 3600;
    // The first ten orders are 20 days old and already past kSettleSeconds, so they are completed;
    // the last two are a day old and still awaiting. The second-level orders, 10 days old, are
    // completed. The && chain stops at the first failure, before the marker is written.
    return storeReferrer(first->id, promotionIdOf(demo->id), now) &&
           storeReferrer(second->id, promotionIdOf(first->id), now) &&
           seedOrders(QString::fromLatin1(kFirstLevelPhone), firstPays.mid(0, 10), now - 20 * day) &&
           seedOrders(QString::fromLatin1(kFirstLevelPhone), firstPays.mid(10), now - day) &&
           seedOrders(QString::fromLatin1(kSecondLevelPhone), {8800, 10900, 13000}, now - 10 * day) &&
           run(db_, QStringLiteral("INSERT INTO distribution_seed (done) VALUES (1)"));
}

// Orders as a checkout of the marketplace would leave them, recorded by their buyer.
bool DistributionTree::seedOrders(const QString& phone, const QList<qint64>& payCents, qint64 recordedAt)
{
    // One checkout row per call; its created_at is the recorded time of the whole batch.
    const auto buyer = userByPhone(phone);
    QSqlQuery checkout(db_);
    checkout.prepare(QStringLiteral("INSERT INTO market_checkouts (created_at) VALUES (?)"));
    checkout.addBindValue(recordedAt);
    // With no buyer the checkout insert never runs, because the check short-circuits first.
    if (!buyer || !checkout.exec())
        return false;
    const qint64 checkoutId = checkout.lastInsertId().toLongLong();
    for (int n = 0; n < payCents.size(); ++n) {
        // Example: buyer 2, checkout 5, n = 3 gives "FX" + "002" + "000503" = "FX002000503",
        // unique per checkout while n stays below 100.
        const QString orderId = kSeedPrefix + QStringLiteral("%1%2")
                                                  .arg(buyer->id, 3, 10, QLatin1Char('0'))
                                                  .arg(checkoutId * 100 + n, 6, 10, QLatin1Char('0'));
        QSqlQuery order(db_);
        order.prepare(
            QStringLiteral("INSERT INTO market_orders (order_id, checkout_id, kelm_id, goods_id, quantity,"
                           " pay_cents) VALUES (?, ?, ?, ?, 1, ?)"));
        order.addBindValue(orderId);
        order.addBindValue(checkoutId);
        order.addBindValue(QString::number(560000000 + n));
        order.addBindValue(n + 1);
        order.addBindValue(payCents.at(n));
        QSqlQuery recorded(db_);
        recorded.prepare(
            QStringLiteral("INSERT INTO recorded_orders (order_id, user_id, recorded_at) VALUES (?, ?, ?)"));
        recorded.addBindValue(orderId);
        recorded.addBindValue(buyer->id);
        // Each order is recorded a minute after the previous one, so the sort by time keeps them
        // in a fixed order.
        recorded.addBindValue(recordedAt + n * 60);
        if (!order.exec() || !recorded.exec())
            return false;
    }
    return true;
}

bool DistributionTree::storeReferrer(qint64 userId, const QString& promotionId, qint64 now)
{
    bool number = false;
    // Example: "100007" decodes to user 7. Text that does not parse, the user's own ID and ids of
    // zero or below change nothing but still count as success.
    const qint64 referrerId = promotionId.trimmed().toLongLong(&number) - 100000;
    if (!number || referrerId == userId || referrerId <= 0)
        return true;
    // A referrer below the user would close a loop.
    for (std::optional<qint64> up = referrerId; up; up = parentOf(*up)) {
        if (*up == userId)
            return true;
    }
    QSqlQuery query(db_);
    // OR REPLACE swaps out any earlier referrer. The EXISTS guard inserts nothing for an unknown
    // referrer, yet exec still succeeds.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO referrers (user_id, referrer, given_at)"
                                 " SELECT ?, ?, ? WHERE EXISTS (SELECT 1 FROM users WHERE id = ?)"));
    query.addBindValue(userId);
    // The ID is rewritten in canonical form (for example " 100007" becomes "100007"), because
    // membersOf finds rows by exact text match.
    query.addBindValue(promotionIdOf(referrerId));
    query.addBindValue(now);
    query.addBindValue(referrerId);
    return query.exec();
}

std::optional<qint64> DistributionTree::parentOf(qint64 userId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT referrer FROM referrers WHERE user_id = ?"));
    query.addBindValue(userId);
    if (!query.exec() || !query.next())
        return std::nullopt;
    bool number = false;
    const qint64 parent = query.value(0).toString().toLongLong(&number) - 100000;
    // A stored value that does not parse or decodes to zero or below counts as no parent.
    return number && parent > 0 ? std::optional(parent) : std::nullopt;
}

QList<DistributionTree::Member> DistributionTree::membersOf(qint64 userId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT u.id, u.phone, u.nickname, u.created_at FROM referrers r"
                                 " JOIN users u ON u.id = r.user_id WHERE r.referrer = ? ORDER BY u.id"));
    query.addBindValue(promotionIdOf(userId));
    QList<Member> members;
    if (!query.exec())
        return members;
    while (query.next()) {
        members.append(
            {User{query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()},
             query.value(3).toLongLong()});
    }
    return members;
}

QList<DistributionTree::Commission> DistributionTree::commissionsOf(qint64 userId, qint64 now) const
{
    QList<Commission> all;
    // The first level is the user alone; only the id is needed to look up the members below.
    QList<User> level{User{userId, {}, {}}};
    // depth is the commission level of everyone found at this step. The loop stops after kLevels
    // levels, or sooner once a level has nobody below it.
    for (int depth = 1; depth <= kLevels && !level.isEmpty(); ++depth) {
        QList<User> below;
        for (const User& user : std::as_const(level)) {
            for (const Member& member : membersOf(user.id)) {
                all.append(ordersOf(member.user, depth, now));
                below.append(member.user);
            }
        }
        level = below;
    }
    std::sort(all.begin(), all.end(), [](const Commission& a, const Commission& b) {
        // Latest recorded first; ties fall back to descending order id so the order stays stable.
        return a.recordedAt != b.recordedAt ? a.recordedAt > b.recordedAt : a.orderId > b.orderId;
    });
    return all;
}

QList<DistributionTree::Commission> DistributionTree::ordersOf(const User& buyer, int level, qint64 now) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT r.order_id, r.recorded_at, m.pay_cents FROM recorded_orders r"
                                 " JOIN market_orders m ON m.order_id = r.order_id WHERE r.user_id = ?"));
    query.addBindValue(buyer.id);
    QList<Commission> orders;
    if (!query.exec())
        return orders;
    while (query.next()) {
        Commission c;
        c.orderId = query.value(0).toString();
        c.buyer = buyer;
        c.level = level;
        c.recordedAt = query.value(1).toLongLong();
        c.payCents = query.value(2).toLongLong();
        // Integer division truncates: 6370 cents at level 2 gives 31850 / 100 = 318.
        c.commissionCents = c.payCents * percentOf(level) / 100;
        // Completed once at least kSettleSeconds (604800 seconds) have passed since recording;
        // before that the order is still awaiting.
        c.completed = now - c.recordedAt >= kSettleSeconds;
        orders.append(c);
    }
    return orders;
}

qint64 DistributionTree::joinedAt(qint64 userId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT created_at FROM users WHERE id = ?"));
    query.addBindValue(userId);
    // Returns 0 when the user is missing or the query fails.
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

std::optional<User> DistributionTree::userByPhone(const QString& phone) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT id, phone, nickname FROM users WHERE phone = ?"));
    query.addBindValue(phone);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return User{query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()};
}

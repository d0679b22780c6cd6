#pragma once

#include "sandbox/data/User.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The distribution tree: each user may have a referrer, named by the referrer's promotion ID (the
// profile's "tid", 100000 + the user's id), given at registration or at the phone binding after a
// social login. A user's team is the users below, three levels at most; the user earns a commission
// on each of their recorded orders by level (10%, 5%, 2% of what was paid). An order counts as paid
// for a week after it was recorded, then as completed, when its commission can be withdrawn.
class DistributionTree
{
public:
    static constexpr int kLevels = 3;
    static constexpr qint64 kSettleSeconds = 7 * 24 * 3600;

    // One commission of a user: an order of a member of the user's team.
    struct Commission
    {
        QString orderId;
        User buyer;
        int level = 0;
        qint64 payCents = 0;
        qint64 commissionCents = 0;
        qint64 recordedAt = 0;
        bool completed = false;
    };

    // A user directly below another, with when the user joined.
    struct Member
    {
        User user;
        qint64 joinedAt = 0;
    };

    explicit DistributionTree(QSqlDatabase db) : db_(std::move(db)) {}

    static QString promotionIdOf(qint64 userId) { return QString::number(100000 + userId); }
    static int percentOf(int level);
    static QString levelText(int level);

    // Makes the tables and, once, the seeded users' tree and their orders. False when the store fails.
    bool ensure(qint64 now);
    // Keeps the referrer a new or binding user gave; an empty or unknown ID changes nothing.
    bool storeReferrer(qint64 userId, const QString& promotionId, qint64 now);
    std::optional<qint64> parentOf(qint64 userId) const;
    // The users directly below, the earliest first.
    QList<Member> membersOf(qint64 userId) const;
    // The user's commissions, the latest order first.
    QList<Commission> commissionsOf(qint64 userId, qint64 now) const;
    qint64 joinedAt(qint64 userId) const;

private:
    bool seed(qint64 now);
    bool seedOrders(const QString& phone, const QList<qint64>& payCents, qint64 recordedAt);
    std::optional<User> userByPhone(const QString& phone) const;
    QList<Commission> ordersOf(const User& buyer, int level, qint64 now) const;

    QSqlDatabase db_;
};

/*
 * Keeps the messages table and builds a user's message list of one kind. Each list call first
 * makes sure the table exists; on first creation it is seeded with the fixed notices, dated back
 * from now. For kOwnType, the user's welcome message is inserted once. Order messages are made on
 * each call from recorded_orders joined with market_orders and are never stored. Stored and order
 * messages are merged and sorted newest first, and any failed query makes the whole result
 * nullopt.
 */
#include "sandbox/messages/UserMessages.h"

#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/goods/SampleGood.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {
// 86,400 seconds.
constexpr qint64 kDay = 24 * 60 * 60;

// A seeded notice, dated by whole days before the time the table is created.
struct Notice
{
    qint64 daysAgo;
    const char* title;
    const char* msg;
};

// The oldest first, so that the newest gets the highest id.
const Notice kNotices[] = {
    {30, "返利规则说明",
     "购物返利在确认收货后结算，结算后可在“我的”页面申请提现，提现一般在 1-3 个工作日内到账。"},
    {12, "客服时间调整", "即日起客服工作时间为周一至周六 8:00-18:00，节假日另行通知。"},
    {5, "双十二返利翻倍", "12 月 12 日当天通过本应用下单，返利比例翻倍，优惠券数量有限，先到先得。"},
    {1, "系统升级完成", "消息中心已升级，订单记录后会及时通知您，欢迎体验。"},
};

SandboxMessage read(QSqlQuery& query)
{
    // Column order must match the SELECT in stored: id, type, title, msg, sent_at.
    return {query.value(0).toString(), query.value(1).toInt(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toLongLong()};
}

QString orderText(const QString& orderId, const QVariant& goodsId, const QVariant& payCents)
{
    // If the order has no market_orders row, goods_id is NULL. That case, or a good the catalogue
    // no longer knows, gets the shorter text with no title or price.
    const SampleGood* good = goodsId.isNull() ? nullptr : GoodsCatalogue::shared().byId(goodsId.toInt());
    if (!good)
        return QStringLiteral("您的订单 %1 已记录，确认收货后返利将计入您的账户。").arg(orderId);
    return QStringLiteral("您的订单 %1 已记录：%2，实付 %3 元，确认收货后返利将计入您的账户。")
        .arg(orderId, good->title, SampleGood::money(payCents.toInt()));
}
} // namespace

bool UserMessages::ensureTable(qint64 now)
{
    QSqlQuery query(db_);
    // Checking sqlite_master makes creation and seeding happen only once per database. Later calls
    // return true here.
    if (!query.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'messages'")))
        return false;
    if (query.next())
        return true;
    // The table and its notices are written in one transaction, so a failed insert rolls back the
    // table too and the next call tries again.
    if (!db_.transaction())
        return false;
    bool ok = query.exec(QStringLiteral("CREATE TABLE messages ("
                                        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                        " user_id INTEGER REFERENCES users(id) ON DELETE CASCADE,"
                                        " type INTEGER NOT NULL,"
                                        " title TEXT NOT NULL,"
                                        " msg TEXT NOT NULL,"
                                        " sent_at INTEGER NOT NULL)"));
    query.prepare(QStringLiteral(
        "INSERT INTO messages (user_id, type, title, msg, sent_at) VALUES (NULL, ?, ?, ?, ?)"));
    for (const Notice& notice : kNotices) {
        query.addBindValue(kNoticeType);
        query.addBindValue(QString::fromUtf8(notice.title));
        query.addBindValue(QString::fromUtf8(notice.msg));
        // A notice 30 days back is dated now − 2,592,000 seconds.
        query.addBindValue(now - notice.daysAgo * kDay);
        // Once ok is false, the && skips the remaining inserts.
        ok = ok && query.exec();
    }
    if (ok && db_.commit())
        return true;
    db_.rollback();
    return false;
}

// Dated when the user registered, so that it stays below everything that happened since.
bool UserMessages::ensureWelcome(const User& user)
{
    QSqlQuery query(db_);
    // Inserts only if the user has no row of their own yet, so repeated calls add nothing. An id
    // missing from users inserts nothing, yet exec still succeeds. sent_at comes from the user's
    // created_at.
    query.prepare(QStringLiteral("INSERT INTO messages (user_id, type, title, msg, sent_at) "
                                 "SELECT id, ?, ?, ?, created_at FROM users WHERE id = ? "
                                 "AND NOT EXISTS (SELECT 1 FROM messages WHERE user_id = ?)"));
    query.addBindValue(kOwnType);
    query.addBindValue(QStringLiteral("欢迎加入"));
    query.addBindValue(
        QStringLiteral("%1，欢迎您！通过本应用购物即可获得返利，订单记录后我们会在这里通知您。")
            .arg(user.nickname.isEmpty() ? user.phone : user.nickname));
    query.addBindValue(user.id);
    query.addBindValue(user.id);
    return query.exec();
}

std::optional<QList<SandboxMessage>> UserMessages::stored(const User& user, int type) const
{
    QSqlQuery query(db_);
    // Notices have a NULL user_id, so every user gets them alongside their own rows. ORDER BY id
    // DESC puts the last inserted first.
    query.prepare(QStringLiteral("SELECT id, type, title, msg, sent_at FROM messages WHERE type = ? AND "
                                 "(user_id IS NULL OR user_id = ?) ORDER BY id DESC"));
    query.addBindValue(type);
    query.addBindValue(user.id);
    if (!query.exec())
        return std::nullopt;
    QList<SandboxMessage> messages;
    while (query.next())
        messages.append(read(query));
    return messages;
}

std::optional<QList<SandboxMessage>> UserMessages::orderMessages(const User& user) const
{
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("SELECT r.order_id, r.recorded_at, m.goods_id, m.pay_cents FROM recorded_orders r "
                       "LEFT JOIN market_orders m ON m.order_id = r.order_id WHERE r.user_id = ? "
                       "ORDER BY r.rowid DESC"));
    query.addBindValue(user.id);
    if (!query.exec())
        return std::nullopt;
    QList<SandboxMessage> messages;
    while (query.next()) {
        const QString orderId = query.value(0).toString();
        // The "order-" prefix keeps these ids apart from the table's numeric ids, which
        // getMsgDetail compares as strings.
        messages.append({QStringLiteral("order-") + orderId, kOwnType, QStringLiteral("订单跟踪提醒"),
                         orderText(orderId, query.value(2), query.value(3)), query.value(1).toLongLong()});
    }
    return messages;
}

std::optional<QList<SandboxMessage>> UserMessages::list(const User& user, int type, qint64 now)
{
    // The welcome is ensured only for the user's own kind. Notice lists skip that insert.
    if (!ensureTable(now) || (type == kOwnType && !ensureWelcome(user)))
        return std::nullopt;
    auto messages = stored(user, type);
    if (messages && type == kOwnType) {
        const auto orders = orderMessages(user);
        if (!orders)
            return std::nullopt;
        *messages = *orders + *messages;
    }
    if (messages) {
        // The newest first; at the same second an order goes above what was written, and of two
        // written, the later goes first.
        std::stable_sort(
            messages->begin(), messages->end(),
            [](const SandboxMessage& a, const SandboxMessage& b) { return a.sentAt > b.sentAt; });
    }
    return messages;
}

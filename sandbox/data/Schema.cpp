#include "sandbox/data/Schema.h"

namespace Schema {

const QList<QStringList>& steps()
{
    static const QList<QStringList> all{
        // 1: accounts. Passwords and tokens are kept only as salted or plain digests.
        {
            QStringLiteral("CREATE TABLE users ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " phone TEXT NOT NULL UNIQUE,"
                           " password TEXT NOT NULL,"
                           " nickname TEXT NOT NULL DEFAULT '',"
                           " created_at INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE tokens ("
                           " token_hash TEXT PRIMARY KEY,"
                           " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                           " created_at INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX tokens_user ON tokens(user_id)"),
            QStringLiteral("CREATE TABLE web_sessions ("
                           " id TEXT PRIMARY KEY,"
                           " user_id INTEGER REFERENCES users(id) ON DELETE SET NULL,"
                           " updated_at INTEGER NOT NULL)"),
        },
        // 2: orders. The marketplace's carts, checkouts and the orders they create, and the orders
        // that users record with the service for their rebates.
        {
            QStringLiteral("CREATE TABLE market_carts ("
                           " session_id TEXT NOT NULL,"
                           " kelm_id TEXT NOT NULL,"
                           " quantity INTEGER NOT NULL,"
                           " added_at INTEGER NOT NULL,"
                           " PRIMARY KEY (session_id, kelm_id))"),
            QStringLiteral("CREATE TABLE market_checkouts ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " created_at INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE market_orders ("
                           " order_id TEXT PRIMARY KEY,"
                           " checkout_id INTEGER NOT NULL REFERENCES market_checkouts(id),"
                           " kelm_id TEXT NOT NULL,"
                           " goods_id INTEGER NOT NULL,"
                           " quantity INTEGER NOT NULL,"
                           " pay_cents INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE recorded_orders ("
                           " order_id TEXT PRIMARY KEY,"
                           " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                           " recorded_at INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX recorded_orders_user ON recorded_orders(user_id)"),
        },
        // 3: the goods each user likes, and the goods each user has looked at, first and last.
        {
            QStringLiteral("CREATE TABLE goods_likes ("
                           " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                           " goods_id TEXT NOT NULL,"
                           " liked_at INTEGER NOT NULL,"
                           " PRIMARY KEY (user_id, goods_id))"),
            QStringLiteral("CREATE TABLE foot_prints ("
                           " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                           " goods_id TEXT NOT NULL,"
                           " first_seen INTEGER NOT NULL,"
                           " last_seen INTEGER NOT NULL,"
                           " PRIMARY KEY (user_id, goods_id))"),
            QStringLiteral("CREATE INDEX foot_prints_recent ON foot_prints(user_id, last_seen)"),
        },
        // 4: verification codes count their wrong checks. A code lives ten minutes, so the codes of
        // an older folder are simply dropped; a checkout remembers the web session it was made in.
        {
            QStringLiteral("DROP TABLE IF EXISTS verification_codes"),
            QStringLiteral("CREATE TABLE verification_codes ("
                           " user_name TEXT PRIMARY KEY,"
                           " code TEXT NOT NULL,"
                           " sent_at INTEGER NOT NULL,"
                           " checked_at INTEGER,"
                           " wrong_checks INTEGER NOT NULL DEFAULT 0)"),
            QStringLiteral("ALTER TABLE market_checkouts ADD COLUMN session_id TEXT"),
        },
        // 5: when each user name was last sent a code and how many of its checks failed on the Beijing
        // day that starts at "day", which outlive the codes themselves.
        {
            QStringLiteral("CREATE TABLE code_limits ("
                           " user_name TEXT PRIMARY KEY,"
                           " last_sent_at INTEGER NOT NULL,"
                           " day INTEGER NOT NULL,"
                           " wrong_checks INTEGER NOT NULL DEFAULT 0)"),
        },
    };
    return all;
}

} // namespace Schema

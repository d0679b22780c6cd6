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
    };
    return all;
}

} // namespace Schema

/*
 * Ties browser session ids to an optional user in the web_sessions table. remember reuses a
 * session id only when the table already has it, otherwise it mints a fresh random id and inserts
 * a row. userIdForSession reads that binding back, so it finds a session only after remember has
 * stored it.
 */
#include "sandbox/data/WebSessions.h"

#include "platform/foundation/Clock.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

namespace {
QString newSessionId()
{
    // Sixteen random bytes, filled as four 32-bit words, give a 32-character hex id.
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

QVariant userValue(std::optional<qint64> userId)
{
    // A null QVariant typed as LongLong binds SQL NULL, which marks a session bound to no user.
    return userId ? QVariant(*userId) : QVariant(QMetaType(QMetaType::LongLong));
}
} // namespace

QString WebSessions::remember(const QString& sessionId, std::optional<qint64> userId)
{
    // An empty or unknown id is never inserted as given; it gets a new id instead.
    const bool known = !sessionId.isEmpty() && exists(sessionId);
    const QString id = known ? sessionId : newSessionId();
    QSqlQuery query(db_);
    // Both statements take their values in the same order (user, time, id), so one set of bindings
    // serves either.
    query.prepare(
        known ? QStringLiteral("UPDATE web_sessions SET user_id = ?, updated_at = ? WHERE id = ?")
              : QStringLiteral("INSERT INTO web_sessions (user_id, updated_at, id) VALUES (?, ?, ?)"));
    query.addBindValue(userValue(userId));
    // The time is stored in whole seconds.
    query.addBindValue(Clock::current().nowMs() / 1000);
    query.addBindValue(id);
    query.exec();
    return id;
}

std::optional<qint64> WebSessions::userIdForSession(const QString& sessionId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT user_id FROM web_sessions WHERE id = ?"));
    query.addBindValue(sessionId);
    // A missing row, a failed query and a NULL user_id all read as no user.
    if (!query.exec() || !query.next() || query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toLongLong();
}

bool WebSessions::exists(const QString& sessionId) const
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT 1 FROM web_sessions WHERE id = ?"));
    query.addBindValue(sessionId);
    return query.exec() && query.next();
}

/*
 * Stores feedback messages, optionally tied to a user, and counts them. add creates the table
 * before inserting. count does not, so before the first add it fails and returns 0.
 */
#include "sandbox/feedback/FeedbackBox.h"

#include <QSqlQuery>
#include <QVariant>

bool FeedbackBox::ensureTable()
{
    QSqlQuery query(db_);
    return query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS feedback ("
                                     " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                     " user_id INTEGER REFERENCES users(id) ON DELETE SET NULL,"
                                     " content TEXT NOT NULL,"
                                     " sent_at INTEGER NOT NULL)"));
}

bool FeedbackBox::add(std::optional<qint64> userId, const QString& content, qint64 now)
{
    if (!ensureTable())
        return false;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO feedback (user_id, content, sent_at) VALUES (?, ?, ?)"));
    // A typed null QVariant binds SQL NULL for feedback sent without a user.
    query.addBindValue(userId ? QVariant(*userId) : QVariant(QMetaType::fromType<qint64>()));
    query.addBindValue(content);
    query.addBindValue(now);
    return query.exec();
}

int FeedbackBox::count() const
{
    QSqlQuery query(db_);
    // A failed query, including one on a table not yet created, counts as 0.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM feedback")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

#pragma once

#include "sandbox/data/User.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The web pages' sessions: the hidden session page ties a browser's session cookie to the user of
// the login token it was opened with (or to nobody, after a logout), and later pages read it back.
class WebSessions
{
public:
    static constexpr auto kCookieName = "REBATESESSID";

    explicit WebSessions(QSqlDatabase db) : db_(std::move(db)) {}

    // Binds the session to the user and returns its id: the given one when it is known, else a new one.
    QString remember(const QString& sessionId, std::optional<qint64> userId);
    std::optional<qint64> userIdForSession(const QString& sessionId) const;

private:
    bool exists(const QString& sessionId) const;

    QSqlDatabase db_;
};

/*
 * Ties web requests to users through a session cookie. sessionId() reads the cookie, and user()
 * maps that session to a user id through the context's web sessions, then loads the phone and
 * nickname from the users table. sessionOrNew() creates a session without a user when the request
 * has none. withSessionCookie() adds the Set-Cookie header that the browser must get for later
 * requests to carry the session.
 */
#include "sandbox/web/WebVisitor.h"

#include "sandbox/core/ApiReply.h"
#include "sandbox/core/ApiRequest.h"
#include "sandbox/core/SandboxContext.h"

#include <QSqlQuery>
#include <QVariant>

namespace WebVisitor {

QString sessionId(const ApiRequest& request)
{
    return request.cookie(QString::fromLatin1(WebSessions::kCookieName));
}

std::optional<User> user(const ApiRequest& request)
{
    SandboxContext& context = request.context();
    const QString session = sessionId(request);
    // An empty cookie skips the session lookup. An unknown session also yields nothing.
    const auto userId = session.isEmpty() ? std::nullopt : context.webSessions().userIdForSession(session);
    if (!userId)
        return std::nullopt;
    QSqlQuery query(context.database().handle());
    query.prepare(QStringLiteral("SELECT phone, nickname FROM users WHERE id = ?"));
    query.addBindValue(*userId);
    // A failed query or a user row that no longer exists is treated the same as a visitor who is
    // not signed in.
    if (!query.exec() || !query.next())
        return std::nullopt;
    return User{*userId, query.value(0).toString(), query.value(1).toString()};
}

QString sessionOrNew(const ApiRequest& request, bool* newSession)
{
    const QString session = sessionId(request);
    *newSession = session.isEmpty();
    // The new session has no user yet. If the caller does not send its cookie, the next request
    // will again arrive without one.
    return *newSession ? request.context().webSessions().remember({}, std::nullopt) : session;
}

ApiReply& withSessionCookie(ApiReply& reply, const QString& sessionId)
{
    // Path=/ sends the cookie to every page of the site, and HttpOnly keeps page scripts from
    // reading it.
    return reply.withHeader("Set-Cookie", (QString::fromLatin1(WebSessions::kCookieName) + u'=' + sessionId +
                                           QStringLiteral("; Path=/; HttpOnly"))
                                              .toUtf8());
}

} // namespace WebVisitor

/*
 * Serves the session page. It looks up the user of the token in the query string and has the web
 * sessions remember the request's session cookie with that user, or with none. It answers a small
 * page showing the login state, with a Set-Cookie header that carries the session value remember
 * returns.
 */
#include "sandbox/pages/PageRoutes.h"

#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"

namespace PageRoutes {

namespace {
QString pageWithBody(const QString& title, const QString& body)
{
    // Only the title is escaped here, so the body must arrive as markup that is already escaped;
    // isApp escapes the nickname.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><title>") +
           title.toHtmlEscaped() + QStringLiteral("</title></head><body>") + body +
           QStringLiteral("</body></html>");
}

ApiReply isApp(const ApiRequest& request)
{
    SandboxContext& context = request.context();
    const QString cookieName = QString::fromLatin1(WebSessions::kCookieName);
    // Reads the token from the query string rather than from the request fields.
    const auto user = context.accounts().userForToken(request.queryItem(QStringLiteral("token")));
    // A missing or unknown token passes std::nullopt, so the session is remembered without a user.
    const QString session = context.webSessions().remember(request.cookie(cookieName),
                                                           user ? std::optional(user->id) : std::nullopt);
    const QString status =
        user ? QStringLiteral("已登录：") + user->nickname.toHtmlEscaped() : QStringLiteral("未登录");
    return ApiReply::page(
               pageWithBody(QStringLiteral("会话"), QStringLiteral("<p>") + status + QStringLiteral("</p>")))
        .withHeader("Set-Cookie",
                    (cookieName + u'=' + session + QStringLiteral("; Path=/; HttpOnly")).toUtf8());
}
} // namespace

void install(Router& router)
{
    router.add(QStringLiteral("act=api&ctrl=is_app"), &isApp, Signing::None);
}

} // namespace PageRoutes

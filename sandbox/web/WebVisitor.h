#pragma once

#include "sandbox/data/User.h"

#include <QString>
#include <optional>

class ApiRequest;
class ApiReply;

// Who is looking at a web page: the browser's web session (the cookie the hidden session page
// sets) and the user the session page tied to it.
namespace WebVisitor {

// The session id of the request's cookie; empty when it has none.
QString sessionId(const ApiRequest& request);
// The signed-in user of the request's web session, or nothing.
std::optional<User> user(const ApiRequest& request);
// The request's session id, or a new session (with no user) when it has none; newSession tells
// the caller to send its cookie with withSessionCookie().
QString sessionOrNew(const ApiRequest& request, bool* newSession);
ApiReply& withSessionCookie(ApiReply& reply, const QString& sessionId);

} // namespace WebVisitor

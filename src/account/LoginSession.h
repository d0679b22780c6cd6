#pragma once

#include <QString>

class JsonValue;
class ViewController;

// The login as the client keeps it: one token in the user defaults. This reads what a login reply
// gives, and ends a login in one fixed order: the trade platform's session, the token with the
// user's cached profile, the session page with no token, the cookies, the screen that asked, and
// last a new tab shell.
class LoginSession
{
public:
    // The token of a login reply (password or social): only a success whose data carries a
    // non-blank token is a login. A null text for any other reply.
    static QString tokenOf(const JsonValue& reply);
    // Shows why a reply was no login: a refusal's message, or "登录失败" for a refusal without one and
    // for a success without a token; the progress HUD goes.
    static void refuse(const JsonValue& reply);

    // Ends the login; pops the screen (animated) when one is given.
    static void logout(ViewController* screen);
    // Deletes every cookie of the app's requests and its web pages.
    static void cleanCacheAndCookie();
};

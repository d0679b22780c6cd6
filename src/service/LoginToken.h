#pragma once

#include <QString>

// The login token kept in the user defaults under "accessToken". Every value read or stored here is
// registered with the log, so a token never reaches a log line.
class LoginToken
{
public:
    static QString key() { return QStringLiteral("accessToken"); }

    // The stored token, or the empty text when none is stored.
    static QString read();
    static void store(const QString& token);
    static void remove();
    // A stored token that is not blank (kr_isNotEmpty).
    static bool isLoggedIn();
};

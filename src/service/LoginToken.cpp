/*
 * Keeps the login token in the standard user defaults under key(), registering each value read or
 * stored with the log.
 */
#include "service/LoginToken.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "service/KRKit.h"

QString LoginToken::read()
{
    const QString token = UserDefaults::standardUserDefaults().stringForKey(key());
    Log::registerSecret(token);
    // A missing key reads as a null string, and callers get the empty text instead.
    return token.isNull() ? QStringLiteral("") : token;
}

void LoginToken::store(const QString& token)
{
    Log::registerSecret(token);
    UserDefaults::standardUserDefaults().setObject(token, key());
}

void LoginToken::remove()
{
    UserDefaults::standardUserDefaults().removeObjectForKey(key());
}

bool LoginToken::isLoggedIn()
{
    return kr_isNotEmpty(read());
}

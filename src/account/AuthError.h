#pragma once

#include <QString>

// Why a WeChat or QQ sign-in failed, in the engine's error domain.
struct AuthError
{
    int code = -1;
    QString message;

    static QString domain() { return QStringLiteral("BQLAuthFailureDomain"); }
    // The full description the login screen shows: domain, code and message.
    QString description() const
    {
        return QStringLiteral("Error Domain=%1 Code=%2 \"%3\"").arg(domain()).arg(code).arg(message);
    }
};

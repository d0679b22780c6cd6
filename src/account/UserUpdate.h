#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

class QObject;

// "act=api&ctrl=updateUser": the service stores the fields it is sent and leaves the others alone.
// Every sender (the profile update, the avatar, the bindings) reads its reply the same way: a
// success is the number 1; a refusal shows the service's message; a transport failure only takes
// the progress HUD down. The blocks run while the context lives.
class UserUpdate
{
public:
    static QString requestString() { return QStringLiteral("act=api&ctrl=updateUser"); }

    // The values, "token" (the stored one or the empty text), "time" and "sign" over them all.
    static QVariantMap fields(QVariantMap values);

    struct Blocks
    {
        std::function<void()> accepted;
        std::function<void()> refused = {};
        std::function<void()> failed = {};
    };

    // Sends the values; the block of the outcome runs after the common handling.
    static void post(const QVariantMap& values, const QObject* context, Blocks blocks);
};

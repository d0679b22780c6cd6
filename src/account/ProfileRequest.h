#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

class ProfileModel;
class QObject;

// "act=api&ctrl=getUserInfo": the user's profile for the stored login token. The screens that ask
// copy the answer into the profile cache; a refusal or a failure leaves the cache as it was.
class ProfileRequest
{
public:
    static QString requestString() { return QStringLiteral("act=api&ctrl=getUserInfo"); }

    // "time", "token" (the stored token or the empty text) and "sign" over both.
    static QVariantMap fields();

    // Whether the request shows the progress HUD; a refresh right after a notice leaves it readable.
    enum class Progress { Shown, Quiet };

    // Shows the progress HUD and asks; the profile reaches the block while the context lives, and the
    // block dismisses the HUD once it has shown it. A refusal shows the service's message; a refusal,
    // a success without a profile object and a transport failure dismiss the HUD. Nothing is sent
    // without a login token, and an ask while a request for the same token is out waits for that
    // request's answer instead of sending another.
    static void getUserInfo(const QObject* context, std::function<void(const ProfileModel&)> onProfile,
                            Progress progress = Progress::Shown);
};

#pragma once

#include <QList>
#include <QString>

// The people who can sign in on the WeChat and QQ stand-ins' pages. A person's open id is drawn
// from the platform, the app and the person, so the same person always has the same open id for
// the app, on the app's road and on the share SDK's alike.
struct SocialPerson
{
    QString nickname;
    QString sex; // "1" man, "2" woman, as WeChat writes it
    QString province;
    QString city;
    QString avatar; // a picture name of the sandbox
};

namespace SocialPeople {

enum class Platform { WeChat, QQ };

const QList<SocialPerson>& all(Platform platform);
// The person of that index; nothing outside the list.
const SocialPerson* at(Platform platform, int index);
// WeChat's look: "o" and 27 more letters, digits, "-" or "_"; QQ's: 32 upper-case hex digits.
QString openId(Platform platform, const QString& appId, int index);

} // namespace SocialPeople

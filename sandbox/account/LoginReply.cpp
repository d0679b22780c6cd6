/*
 * Builds the login success reply. A new random token is stored for the user first, and only if
 * that succeeds does the reply carry the token, id, phone and nickname.
 */
#include "sandbox/account/LoginReply.h"

#include "sandbox/data/Accounts.h"

#include <QJsonObject>
#include <QRandomGenerator>

namespace LoginReply {

QString freshToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // Four 32-bit words make 16 bytes, which hex-encode to 32 lower-case digits.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
}

ApiReply forUser(Accounts& accounts, const User& user, const QString& phone)
{
    const QString token = freshToken();
    if (!accounts.addToken(user.id, token))
        return ApiReply::refusal(QStringLiteral("登录失败，请稍后再试"));
    return ApiReply::success(QJsonObject{{QStringLiteral("token"), token},
                                         {QStringLiteral("uid"), QString::number(user.id)},
                                         {QStringLiteral("phone"), phone},
                                         {QStringLiteral("nickname"), user.nickname}},
                             QStringLiteral("登录成功"));
}

} // namespace LoginReply

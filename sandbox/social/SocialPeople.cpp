/*
 * Holds the fixed lists of WeChat and QQ people. Each person's open id is derived by hashing the
 * platform, the app id and the index, so open ids need no storage and come out the same on every
 * call.
 */
#include "sandbox/social/SocialPeople.h"

#include <QCryptographicHash>

namespace SocialPeople {

const QList<SocialPerson>& all(Platform platform)
{
    static const QList<SocialPerson> weChat{
        {QStringLiteral("小雨"), QStringLiteral("2"), QStringLiteral("浙江"), QStringLiteral("杭州"),
         QStringLiteral("wechat-avatar-1")},
        {QStringLiteral("阿杰"), QStringLiteral("1"), QStringLiteral("广东"), QStringLiteral("深圳"),
         QStringLiteral("wechat-avatar-2")},
    };
    static const QList<SocialPerson> qq{
        {QStringLiteral("企鹅小胖"), QStringLiteral("1"), QStringLiteral("四川"), QStringLiteral("成都"),
         QStringLiteral("qq-avatar-1")},
        {QStringLiteral("晴天"), QStringLiteral("2"), QStringLiteral("湖北"), QStringLiteral("武汉"),
         QStringLiteral("qq-avatar-2")},
    };
    // Any platform other than WeChat gets the QQ list.
    return platform == Platform::WeChat ? weChat : qq;
}

const SocialPerson* at(Platform platform, int index)
{
    const QList<SocialPerson>& people = all(platform);
    return index >= 0 && index < people.size() ? &people[index] : nullptr;
}

QString openId(Platform platform, const QString& appId, int index)
{
    // For the first QQ person the seed is "qq:", the app id, ":" and "0". The prefix keeps the two
    // platforms' ids apart for the same app and index.
    const QByteArray seed =
        (platform == Platform::WeChat ? "wechat:" : "qq:") + appId.toUtf8() + ':' + QByteArray::number(index);
    const QByteArray digest = QCryptographicHash::hash(seed, QCryptographicHash::Sha256);
    if (platform == Platform::QQ)
        return QString::fromLatin1(digest.left(16).toHex().toUpper());
    // The 32-byte digest makes 44 base64 characters, cut to 27 after the leading "o".
    return u'o' + QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding).left(27));
}

} // namespace SocialPeople

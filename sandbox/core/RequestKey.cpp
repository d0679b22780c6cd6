/*
 * Reduces a query to its mod, act and ctrl values, each fully decoded and empty when absent, and
 * writes them back in one fixed order, so the same request gives the same text however it was
 * spelled.
 */
#include "sandbox/core/RequestKey.h"

#include <QUrlQuery>

RequestKey RequestKey::fromQuery(const QUrlQuery& query)
{
    RequestKey key;
    key.mod_ = query.queryItemValue(QStringLiteral("mod"), QUrl::FullyDecoded);
    key.act_ = query.queryItemValue(QStringLiteral("act"), QUrl::FullyDecoded);
    key.ctrl_ = query.queryItemValue(QStringLiteral("ctrl"), QUrl::FullyDecoded);
    return key;
}

RequestKey RequestKey::fromString(const QString& requestString)
{
    return fromQuery(QUrlQuery(requestString));
}

QString RequestKey::text() const
{
    const QString head = mod_.isEmpty() ? QString() : QStringLiteral("mod=") + mod_ + u'&';
    const QString tail = ctrl_.isEmpty() ? QString() : QStringLiteral("&ctrl=") + ctrl_;
    // E.g. act=api with ctrl=getIcon and no mod gives "act=api&ctrl=getIcon".
    return head + QStringLiteral("act=") + act_ + tail;
}

SuccessType RequestKey::familySuccessType() const
{
    // fxapi counts under any mod; yhq_goods only under appapi.
    const bool distribution = act_ == QLatin1String("fxapi");
    const bool couponGoods = mod_ == QLatin1String("appapi") && act_ == QLatin1String("yhq_goods");
    return distribution || couponGoods ? SuccessType::Text : SuccessType::Number;
}

/*
 * Builds the tab's display texts from the profile cache and the user settings, reading them again
 * on every call.
 */
#include "account/MineTexts.h"

#include "account/ProfileCache.h"
#include "platform/foundation/UserDefaults.h"
#include "service/KRKit.h"
#include "service/ServerSettings.h"
#include "service/TextNumbers.h"

namespace {
QString cached(const QString& key)
{
    const QString value = ProfileCache::value(key);
    // A key missing from the cache gives a null text, which comes back as an empty, non-null one.
    return value.isNull() ? QString(QLatin1String("")) : value;
}
} // namespace

QString MineTexts::nickname()
{
    const QString name = cached(ProfileCache::kNickname);
    // An empty or missing nickname falls back to the prompt.
    return name.isEmpty() ? kNoNickname : name;
}

bool MineTexts::hasAlipay()
{
    return !cached(ProfileCache::kZfbAu).isEmpty();
}

QString MineTexts::alipay()
{
    return hasAlipay() ? QStringLiteral("支付宝: %1").arg(cached(ProfileCache::kZfbAu)) : kNoAlipay;
}

QString MineTexts::level(bool appearing)
{
    const QString vip = cached(ProfileCache::kVip);
    // An empty level with appearing set still gives a single space.
    return appearing ? vip + QLatin1Char(' ') : vip;
}

QString MineTexts::unit()
{
    const QString custom = UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kCustomUnit);
    return kr_isNotEmpty(custom) ? custom : kDefaultUnit;
}

QString MineTexts::balanceFigure()
{
    return cached(ProfileCache::kIntegral);
}

QString MineTexts::balance()
{
    // With no custom unit, a cached balance of "120" reads "120积分".
    return balanceFigure() + unit();
}

QString MineTexts::accumulatedRebate()
{
    return QStringLiteral("我的累计返利%1元").arg(twoDecimals(ProfileCache::kReturnmoney));
}

QString MineTexts::promotionId()
{
    return QStringLiteral("推广ID:%1").arg(cached(ProfileCache::kTid));
}

QString MineTexts::commission()
{
    return twoDecimals(ProfileCache::kFcommission) + QStringLiteral("元");
}

QString MineTexts::likeCount()
{
    return cached(ProfileCache::kLikeCount);
}

QString MineTexts::twoDecimals(const QString& key)
{
    // The text is parsed, narrowed to float and printed with two places: "3.5" gives "3.50", so
    // commission() shows "3.50元".
    const auto figure = static_cast<float>(TextNumbers::doubleValue(cached(key)));
    return QString::asprintf("%.2f", static_cast<double>(figure));
}

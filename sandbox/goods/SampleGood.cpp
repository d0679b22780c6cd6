/*
 * Prices, marketplace names and start times of a sample good, with times counted from the current
 * whole hour.
 */
#include "sandbox/goods/SampleGood.h"

namespace {
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;
} // namespace

QString SampleGood::money(int cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString SampleGood::marketName() const
{
    return isJd() ? QStringLiteral("京东") : isTmall() ? QStringLiteral("天猫") : QStringLiteral("淘宝");
}

qint64 SampleGood::startTime(qint64 now) const
{
    // For now 7205 and startOffset 600 this gives 7205 - 5 + 600 = 7800.
    return now - now % kHour + startOffset;
}

bool SampleGood::isNew(qint64 now) const
{
    const qint64 start = startTime(now);
    return start <= now && start > now - kDay;
}

/*
 * Picks the target time by sort and formats what remains of it. Times come as strings of seconds,
 * and one that is not a number reads as 0.
 */
#include "promotions/BrandCountdown.h"

#include "catalogue/XYRebatesModel.h"
#include "platform/ui/CountdownLabel.h"

namespace BrandCountdown {

namespace {
constexpr qint64 kDaySeconds = 86400;
} // namespace

bool hasCountdown(int sort)
{
    return sort == 1 || sort == 2;
}

qint64 secondsLeft(int sort, const XYRebatesModel* first, qint64 nowS)
{
    if (!first)
        return 0;
    // Sort 2 counts to the start; every other sort counts to the end.
    const QString target = sort == 2 ? first->start_time : first->end_time;
    return target.toLongLong() - nowS;
}

QString text(int sort, qint64 secondsLeft)
{
    // A target already past shows as zero, not as negative time.
    const qint64 left = qMax<qint64>(secondsLeft, 0);
    const QString prefix = sort == 2 ? QStringLiteral("离开抢剩") : QStringLiteral("剩");
    // Whole days come first, then the rest through the countdown label's hours, minutes and
    // seconds.
    return prefix + QStringLiteral("%1天 ").arg(left / kDaySeconds) +
           CountdownLabel::textForSeconds(left, QStringLiteral("HH时mm分ss秒"));
}

} // namespace BrandCountdown

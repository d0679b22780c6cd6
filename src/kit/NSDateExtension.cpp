/*
 * Compares dates with the process clock's now, seen in a given time zone. deltaFrom splits a span
 * into calendar units by stepping whole years, then months, then days forward from the earlier
 * date, and leaves the rest as hours, minutes and seconds. The description and year checks build
 * on it and on the start-of-day helper.
 */
#include "kit/NSDateExtension.h"

#include "platform/foundation/Clock.h"

#include <cstdlib>

namespace NSDate {

namespace {
QDateTime now(const QTimeZone& zone)
{
    return Clock::current().now().toTimeZone(zone);
}

// Whole calendar years, months and days from `from` up to `to` (never past it), then the rest of the
// span as a time of day.
Components forwardSpan(const QDateTime& from, const QDateTime& to)
{
    Components span;
    QDateTime reached = from;
    // The count grows while one more unit from `reached` still lands at or before `to`, then
    // `reached` moves by that count, so each smaller unit measures only what is left. From Jan 31
    // to Mar 1 of a leap year: addMonths(1) clamps to Feb 29, which is not past Mar 1, so months
    // is 1, then days is 1.
    const auto step = [&](int& count, auto add) {
        while (add(reached, count + 1) <= to)
            ++count;
        reached = add(reached, count);
    };
    step(span.years, [](const QDateTime& d, int n) { return d.addYears(n); });
    step(span.months, [](const QDateTime& d, int n) { return d.addMonths(n); });
    step(span.days, [](const QDateTime& d, int n) { return d.addDays(n); });
    // Under a day remains once the day step has stopped; 3725 seconds give 1 hour, 2 minutes and 5
    // seconds.
    const qint64 rest = reached.secsTo(to);
    span.hours = rest / 3600;
    span.minutes = static_cast<int>(rest % 3600 / 60);
    span.seconds = static_cast<int>(rest % 60);
    return span;
}

Components negated(Components span)
{
    return {-span.years, -span.months, -span.days, -span.hours, -span.minutes, -span.seconds};
}

QString timeOfToday(const QDateTime& date)
{
    // Absolute value, so a time later today reads the same as one as long ago.
    const qint64 seconds = std::llabs(date.msecsTo(Clock::current().now()) / 1000);
    if (seconds < 60)
        return QStringLiteral("刚刚");
    if (seconds < 3600)
        return QStringLiteral("%1 分钟前").arg(seconds / 60);
    return QStringLiteral("%1 小时前").arg(seconds / 3600);
}
} // namespace

QString ff_dateDescription(const QDateTime& date, const QTimeZone& zone)
{
    if (isToday(date, zone))
        return timeOfToday(date);
    const QDateTime local = date.toTimeZone(zone);
    if (isYesterday(date, zone))
        return QStringLiteral("昨天") + local.toString(QStringLiteral(" HH:mm"));
    // Measured from now to the date, so a whole year in either direction counts.
    const bool yearOrMore = deltaFrom(date, Clock::current().now(), zone).years != 0;
    return local.toString(yearOrMore ? QStringLiteral("yyyy-MM-dd HH:mm") : QStringLiteral("MM-dd HH:mm"));
}

bool isToday(const QDateTime& date, const QTimeZone& zone)
{
    return date.toTimeZone(zone).date() == now(zone).date();
}

bool isYesterday(const QDateTime& date, const QTimeZone& zone)
{
    const Components span = deltaFrom(dateWithYMD(now(zone), zone), dateWithYMD(date, zone), zone);
    return span == Components{0, 0, 1, 0, 0, 0};
}

bool isThisYear(const QDateTime& date, const QTimeZone& zone)
{
    return date.toTimeZone(zone).date().year() == now(zone).date().year();
}

QDateTime dateWithYMD(const QDateTime& date, const QTimeZone& zone)
{
    return date.toTimeZone(zone).date().startOfDay(zone);
}

Components deltaWithNow(const QDateTime& date)
{
    // Truncates toward zero, so a future date gives negative units; 5400 seconds give 1 hour, 30
    // minutes, 0 seconds.
    const qint64 span = date.msecsTo(Clock::current().now()) / 1000;
    Components components;
    components.hours = span / 3600;
    components.minutes = static_cast<int>(span % 3600 / 60);
    components.seconds = static_cast<int>(span % 60);
    return components;
}

Components deltaFrom(const QDateTime& date, const QDateTime& from, const QTimeZone& zone)
{
    const QDateTime start = from.toTimeZone(zone);
    const QDateTime end = date.toTimeZone(zone);
    // An invalid time on either side gives a span of all zeros.
    if (!start.isValid() || !end.isValid())
        return {};
    // Steps forward from the earlier time and flips the signs, so Mar 1 back to Jan 31 gives -1
    // month and -1 day.
    return start <= end ? forwardSpan(start, end) : negated(forwardSpan(end, start));
}

} // namespace NSDate

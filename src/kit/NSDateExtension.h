#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// Dates against now, on the process clock, by the calendar days of a time zone (the device's unless
// a caller gives another).
namespace NSDate {

// A span split into calendar units: whole years, then months, days, hours, minutes and seconds. A
// span that runs backwards has every unit negative.
struct Components
{
    int years = 0;
    int months = 0;
    int days = 0;
    qint64 hours = 0;
    int minutes = 0;
    int seconds = 0;

    bool operator==(const Components&) const = default;
};

// "刚刚", "5 分钟前" or "3 小时前" for earlier (or later) today, "昨天 08:05" for yesterday,
// "11-08 08:05" for another day within a year of now, "2015-11-08 08:05" beyond.
QString ff_dateDescription(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
bool isToday(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// The day before today, by the starts of the two days.
bool isYesterday(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
bool isThisYear(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// The start of the date's day.
QDateTime dateWithYMD(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// Hours (not limited to a day), minutes and seconds from the date to now.
Components deltaWithNow(const QDateTime& date);
// The span from `from` to `date` in every unit.
Components deltaFrom(const QDateTime& date, const QDateTime& from,
                     const QTimeZone& zone = QTimeZone::systemTimeZone());

} // namespace NSDate

/*
 * Pins every conversion to a fixed UTC+8 offset, so the machine's own zone and summer time never
 * enter.
 */
#include "sandbox/core/BeijingTime.h"

#include <QTimeZone>

namespace BeijingTime {

namespace {
const QTimeZone& zone()
{
    static const QTimeZone beijing(8 * 3600);
    return beijing;
}
} // namespace

QDateTime at(qint64 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, zone());
}

QString text(qint64 secondsSinceEpoch, const QString& format)
{
    return at(secondsSinceEpoch).toString(format);
}

qint64 startOfDay(qint64 secondsSinceEpoch)
{
    // Takes the Beijing date of the moment and converts its midnight back: moment 0 is 08:00 in
    // Beijing, so its start of day is -28800.
    return QDateTime(at(secondsSinceEpoch).date(), QTime(0, 0), zone()).toSecsSinceEpoch();
}

} // namespace BeijingTime

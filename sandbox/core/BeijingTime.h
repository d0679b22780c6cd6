#pragma once

#include <QDateTime>
#include <QString>

// The service speaks Beijing time (UTC+8, no summer time) in every text it writes, whatever the
// zone of the machine it runs on.
namespace BeijingTime {

QDateTime at(qint64 secondsSinceEpoch);
// The moment as text in the QDateTime format, e.g. "yyyy-MM-dd HH:mm".
QString text(qint64 secondsSinceEpoch, const QString& format);
// Midnight in Beijing of the day that holds the moment.
qint64 startOfDay(qint64 secondsSinceEpoch);

} // namespace BeijingTime

#pragma once

#include <QString>

// A request's log line as it is written out: one line of at most kLongest characters, whatever
// the client sent. Control characters show as "\xNN" (or "\uNNNN"), longer lines are cut.
namespace RequestLogLine {

inline constexpr qsizetype kLongest = 512;

QString cleaned(const QString& line);

} // namespace RequestLogLine

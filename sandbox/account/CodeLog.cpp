#include "sandbox/account/CodeLog.h"

#include "sandbox/core/ConsoleLine.h"
#include "sandbox/core/RequestLogLine.h"

namespace CodeLog {

// A quoted e-mail address may hold control characters: they show escaped, as in request lines.
QString line(const QString& userName, const QString& code)
{
    return RequestLogLine::cleaned(QStringLiteral("code for %1: %2").arg(userName, code));
}

void write(const QString& userName, const QString& code)
{
    ConsoleLine::write(line(userName, code));
}

void setSink(std::function<void(const QString&)> newSink)
{
    ConsoleLine::setSink(std::move(newSink));
}

} // namespace CodeLog

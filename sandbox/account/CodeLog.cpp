#include "sandbox/account/CodeLog.h"

#include "sandbox/core/ConsoleLine.h"

namespace CodeLog {

QString line(const QString& userName, const QString& code)
{
    return QStringLiteral("code for %1: %2").arg(userName, code);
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

#include "sandbox/account/CodeLog.h"

#include <cstdio>

namespace CodeLog {

namespace {
std::function<void(const QString&)>& sink()
{
    static std::function<void(const QString&)> current;
    return current;
}
} // namespace

QString line(const QString& userName, const QString& code)
{
    return QStringLiteral("code for %1: %2").arg(userName, code);
}

void write(const QString& userName, const QString& code)
{
    const QString text = line(userName, code);
    if (sink()) {
        sink()(text);
        return;
    }
    std::fputs(text.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

void setSink(std::function<void(const QString&)> newSink)
{
    sink() = std::move(newSink);
}

} // namespace CodeLog

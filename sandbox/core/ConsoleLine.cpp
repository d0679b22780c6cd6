/*
 * Sends each line to a replaceable sink, or else to standard output.
 */
#include "sandbox/core/ConsoleLine.h"

#include <cstdio>

namespace ConsoleLine {

namespace {
std::function<void(const QString&)>& sink()
{
    // Starts empty, so until a sink is set every line goes to standard output.
    static std::function<void(const QString&)> current;
    return current;
}
} // namespace

void write(const QString& text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    // The newline is added here only; a sink gets the text without one. The flush makes the line
    // appear at once even when output is piped.
    std::fputs(text.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

void setSink(std::function<void(const QString&)> newSink)
{
    sink() = std::move(newSink);
}

} // namespace ConsoleLine

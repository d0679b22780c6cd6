/*
 * Holds the process clock in a function-local static and creates a SystemClock lazily when none is
 * installed. Timer ids come from one counter shared by all clocks.
 */
#include "platform/foundation/Clock.h"

#include "platform/foundation/SystemClock.h"

namespace {
std::unique_ptr<Clock>& installed()
{
    static std::unique_ptr<Clock> clock;
    return clock;
}
} // namespace

Clock& Clock::current()
{
    std::unique_ptr<Clock>& clock = installed();
    // Also reached after install(nullptr), which brings back a fresh system clock.
    if (!clock)
        clock = std::make_unique<SystemClock>();
    return *clock;
}

Clock::TimerId Clock::nextTimerId()
{
    // Starts at 1 and increments on every call.
    static TimerId next = 1;
    return next++;
}

void Clock::install(std::unique_ptr<Clock> clock)
{
    installed() = std::move(clock);
}

/*
 * Keeps the handler in a function-local static that setHandler replaces; showMainInterface calls
 * it each time, or only logs when none is set.
 */
#include "kit/RootSwitcher.h"

#include "platform/foundation/Log.h"

namespace {
std::function<void()>& handler()
{
    static std::function<void()> installed;
    return installed;
}
} // namespace

void RootSwitcher::setHandler(std::function<void()> handler)
{
    ::handler() = std::move(handler);
}

void RootSwitcher::showMainInterface()
{
    if (handler())
        handler()();
    else
        Log::write(QStringLiteral("no tab shell to show: the root switcher has no handler"));
}

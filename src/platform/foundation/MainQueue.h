#pragma once

#include "platform/foundation/Clock.h"

#include <functional>

class QObject;

// Work for later on the main thread. Delays go through the process clock; a task whose context
// object is destroyed before it runs is dropped.
class MainQueue
{
public:
    static Clock::TimerId after(qint64 delayMs, const QObject* context, std::function<void()> task);
    // Runs on the next turn of the event loop.
    static void async(const QObject* context, std::function<void()> task);
    static void cancel(Clock::TimerId id);
};

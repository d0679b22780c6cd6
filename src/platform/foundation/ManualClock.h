#pragma once

#include "platform/foundation/Clock.h"

#include <map>
#include <utility>

// A clock for tests: time stands still until advance() moves it, running every task that falls due
// on the way, in time order.
class ManualClock : public Clock
{
public:
    explicit ManualClock(qint64 startMs = QDateTime::currentMSecsSinceEpoch());

    qint64 nowMs() const override { return nowMs_; }
    TimerId schedule(qint64 delayMs, std::function<void()> task) override;
    void cancel(TimerId id) override;

    void advance(qint64 ms);
    void setNow(qint64 ms) { nowMs_ = ms; }
    int pendingCount() const { return static_cast<int>(tasks_.size()); }

private:
    qint64 nowMs_;
    // Ordered by due time, then by scheduling order.
    std::map<std::pair<qint64, TimerId>, std::function<void()>> tasks_;
};

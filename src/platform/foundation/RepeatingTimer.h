#pragma once

#include "platform/foundation/Clock.h"

#include <QObject>
#include <functional>

// A timer that fires every interval on the process clock until stopped or destroyed. Countdowns use
// it, so tests drive them with the manual clock. A paused timer stays active and, resumed, fires
// after what was left of its interval when it paused; a hold makes it start paused while it answers
// true.
class RepeatingTimer : public QObject
{
public:
    explicit RepeatingTimer(QObject* parent = nullptr);
    ~RepeatingTimer() override;

    void start(qint64 intervalMs, std::function<void()> tick);
    void stop();
    bool isActive() const { return pending_ != 0 || paused_; }

    void pause();
    void resume();
    void setHold(std::function<bool()> held) { held_ = std::move(held); }

private:
    void scheduleAfter(qint64 delayMs);

    qint64 intervalMs_ = 0;
    std::function<void()> tick_;
    std::function<bool()> held_;
    Clock::TimerId pending_ = 0;
    qint64 dueMs_ = 0;
    // While paused: what was left of the interval.
    qint64 leftMs_ = 0;
    bool paused_ = false;
};

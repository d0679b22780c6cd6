#pragma once

#include "platform/foundation/Clock.h"

#include <QObject>
#include <functional>

// A timer that fires every interval on the process clock until stopped or destroyed. Countdowns use
// it, so tests drive them with the manual clock.
class RepeatingTimer : public QObject
{
public:
    explicit RepeatingTimer(QObject* parent = nullptr);
    ~RepeatingTimer() override;

    void start(qint64 intervalMs, std::function<void()> tick);
    void stop();
    bool isActive() const { return pending_ != 0; }

private:
    void scheduleNext();

    qint64 intervalMs_ = 0;
    std::function<void()> tick_;
    Clock::TimerId pending_ = 0;
};

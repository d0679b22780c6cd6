#pragma once

#include "platform/foundation/Clock.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

// Wall time and QTimer-driven tasks on the main thread.
class SystemClock : public Clock
{
public:
    ~SystemClock() override;

    qint64 nowMs() const override;
    TimerId schedule(qint64 delayMs, std::function<void()> task) override;
    void cancel(TimerId id) override;

private:
    QHash<TimerId, QPointer<QTimer>> timers_;
};

#pragma once

#include "platform/foundation/Clock.h"

#include <QObject>
#include <algorithm>
#include <functional>

// Eases a progress from 0 to 1 over a duration on the process clock, one frame at a time, so that tests
// drive animations with the manual clock. The last frame falls exactly on the duration. It can hold
// still and go on from there (OffScreenPause does that while its view is out of sight).
class ClockAnimation : public QObject
{
public:
    enum class Curve { Linear, EaseOut };

    static constexpr qint64 kFrameMs = 16;

    explicit ClockAnimation(QObject* parent = nullptr);
    ~ClockAnimation() override;

    // Starts over, stopping a running animation first. `step` gets the eased progress of each frame;
    // `completion` runs after the last one with true, or with false when the animation is stopped.
    // A duration of 0 or less runs the last frame and the completion at once.
    void start(qint64 durationMs, Curve curve, std::function<void(qreal)> step,
               std::function<void(bool finished)> completion = {});
    void stop();
    bool isRunning() const { return running_; }
    // A frame every kFrameMs unless set otherwise; a new interval counts from the next frame.
    void setFrameIntervalMs(qint64 ms) { frameIntervalMs_ = std::max<qint64>(1, ms); }
    // A paused animation keeps running; resumed, it goes on from the progress it had.
    void pause();
    void resume();
    // While it answers true, an animation starts paused.
    void setHold(std::function<bool()> held) { held_ = std::move(held); }

    static qreal eased(Curve curve, qreal progress);

private:
    void scheduleFrame();
    void frame();
    void finish(bool finished);
    void complete(quint64 generation);

    qint64 startMs_ = 0;
    qint64 durationMs_ = 0;
    qint64 frameIntervalMs_ = kFrameMs;
    Curve curve_ = Curve::Linear;
    std::function<void(qreal)> step_;
    std::function<void(bool)> completion_;
    std::function<bool()> held_;
    Clock::TimerId pending_ = 0;
    // When it paused; -1 while it is not paused.
    qint64 pausedAtMs_ = -1;
    bool running_ = false;
    // Tells a frame whether its step restarted the animation.
    quint64 generation_ = 0;
};

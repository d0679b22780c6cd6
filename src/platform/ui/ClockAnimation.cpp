/*
 * Runs an animation as a chain of one-shot main-queue callbacks, each timed by the process clock.
 * A frame computes its progress from startMs_, schedules the next frame unless it is the last, and
 * then calls the step. generation_ grows with every start, so a completion left over from an
 * earlier run is dropped. finish moves the callbacks out before calling them, so they may start a
 * new run.
 */
#include "platform/ui/ClockAnimation.h"

#include "platform/foundation/MainQueue.h"

#include <algorithm>

ClockAnimation::ClockAnimation(QObject* parent) : QObject(parent) {}

ClockAnimation::~ClockAnimation()
{
    // The pending callback refers to this object, so it is cancelled here.
    if (pending_ != 0)
        MainQueue::cancel(pending_);
}

void ClockAnimation::start(qint64 durationMs, Curve curve, std::function<void(qreal)> step,
                           std::function<void(bool)> completion)
{
    stop();
    ++generation_;
    running_ = true;
    startMs_ = Clock::current().nowMs();
    durationMs_ = std::max<qint64>(0, durationMs);
    curve_ = curve;
    step_ = std::move(step);
    completion_ = std::move(completion);
    if (durationMs_ == 0) {
        // Taken before the step, so a step that restarts the animation keeps this completion from
        // ending the new run.
        const quint64 generation = generation_;
        if (step_)
            step_(1.0);
        complete(generation);
        return;
    }
    scheduleFrame();
    // Pausing cancels the frame just scheduled and records the moment of the pause.
    if (held_ && held_())
        pause();
}

void ClockAnimation::stop()
{
    if (!running_)
        return;
    if (pending_ != 0)
        MainQueue::cancel(pending_);
    pending_ = 0;
    pausedAtMs_ = -1;
    running_ = false;
    finish(false);
}

void ClockAnimation::pause()
{
    if (!running_ || pausedAtMs_ >= 0)
        return;
    pausedAtMs_ = Clock::current().nowMs();
    MainQueue::cancel(pending_);
    pending_ = 0;
}

void ClockAnimation::resume()
{
    if (!running_ || pausedAtMs_ < 0)
        return;
    // Moves the start later by the time spent paused. Paused for 400 ms, progress resumes where it
    // stopped.
    startMs_ += Clock::current().nowMs() - pausedAtMs_;
    pausedAtMs_ = -1;
    scheduleFrame();
}

qreal ClockAnimation::eased(Curve curve, qreal progress)
{
    const qreal t = std::clamp<qreal>(progress, 0.0, 1.0);
    switch (curve) {
    case Curve::Linear:
        return t;
    case Curve::EaseOut:
        return 1.0 - (1.0 - t) * (1.0 - t);
    }
    return t;
}

void ClockAnimation::scheduleFrame()
{
    const qint64 remaining = startMs_ + durationMs_ - Clock::current().nowMs();
    // The wait is at most one interval and never past the end. With a 1000 ms run and 16 ms
    // frames, a frame at 992 waits 8 ms, so the last one falls on 1000.
    pending_ =
        MainQueue::after(std::clamp<qint64>(remaining, 0, frameIntervalMs_), this, [this] { frame(); });
}

void ClockAnimation::frame()
{
    pending_ = 0;
    // Progress can exceed 1 when a frame runs late; eased clamps it.
    const qreal progress = qreal(Clock::current().nowMs() - startMs_) / qreal(durationMs_);
    const bool last = progress >= 1.0;
    if (!last)
        scheduleFrame();
    // The step may stop or restart the animation; whatever it chose stands.
    const quint64 generation = generation_;
    if (step_)
        step_(eased(curve_, progress));
    if (last)
        complete(generation);
}

void ClockAnimation::complete(quint64 generation)
{
    if (!running_ || generation != generation_)
        return;
    running_ = false;
    finish(true);
}

void ClockAnimation::finish(bool finished)
{
    // Moved out and cleared before the call, so a completion that calls start keeps the callbacks
    // it just set.
    std::function<void(bool)> completion = std::move(completion_);
    completion_ = {};
    step_ = {};
    if (completion)
        completion(finished);
}

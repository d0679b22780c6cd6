#pragma once

#include "platform/sdk/CameraDevice.h"

#include <QImage>
#include <memory>

// A camera that takes the frames a test feeds it. Its state outlives it, so that a test can look at
// the camera a screen owns and feed it.
class FakeCamera : public CameraDevice
{
public:
    struct State
    {
        bool running = false;
        int starts = 0;
        bool hasTorch = false;
        bool torchOn = false;
        FrameHandler handler;

        // Delivers the frame as the camera would, also just after a stop, as a frame on its way may.
        void feed(const QImage& frame) const
        {
            if (handler)
                handler(frame);
        }
    };

    explicit FakeCamera(std::shared_ptr<State> state) : state_(std::move(state)) {}

    void setFrameHandler(FrameHandler handler) override { state_->handler = std::move(handler); }
    void start() override
    {
        state_->running = true;
        ++state_->starts;
    }
    void stop() override { state_->running = false; }
    bool isRunning() const override { return state_->running; }
    bool hasTorch() const override { return state_->hasTorch; }
    void setTorchOn(bool on) override { state_->torchOn = on; }

private:
    std::shared_ptr<State> state_;
};

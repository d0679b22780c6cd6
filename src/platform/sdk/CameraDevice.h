#pragma once

#include <functional>

class QImage;

// A camera as the multimedia module runs it. While it runs, each frame it takes reaches the frame
// handler on the main thread; a frame already on its way when the camera stops may still arrive.
class CameraDevice
{
public:
    using FrameHandler = std::function<void(const QImage&)>;

    virtual ~CameraDevice() = default;

    virtual void setFrameHandler(FrameHandler handler) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // Both a torch and a flash, which the light switches together.
    virtual bool hasTorch() const = 0;
    virtual void setTorchOn(bool on) = 0;
};

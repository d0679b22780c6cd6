#pragma once

#include "platform/sdk/CameraDevice.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QObject>
#include <QVideoSink>

class QCameraDevice;

// A camera of Qt Multimedia whose frames arrive as pictures. The sink may report frames from the
// capture thread; they are taken on the main thread, the newest only, so that a busy main thread
// skips frames instead of queuing them.
class MediaCamera : public QObject, public CameraDevice
{
    Q_OBJECT

public:
    explicit MediaCamera(const QCameraDevice& device);

    void setFrameHandler(FrameHandler handler) override { handler_ = std::move(handler); }
    void start() override { camera_.start(); }
    void stop() override { camera_.stop(); }
    bool isRunning() const override { return camera_.isActive(); }
    bool hasTorch() const override;
    void setTorchOn(bool on) override;

private:
    void deliverNewestFrame();

    QCamera camera_;
    QVideoSink sink_;
    QMediaCaptureSession session_;
    FrameHandler handler_;
    qint64 lastFrameTime_ = -1;
};

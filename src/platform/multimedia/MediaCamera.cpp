/*
 * Joins a QCamera to a QVideoSink through a capture session, choosing a format at most 1280 wide,
 * and hands each new frame to the handler as a QImage. The sink's signal is queued to
 * deliverNewestFrame, which reads the sink's current frame rather than the one signalled. It skips
 * a frame whose start time equals the last one delivered, so several queued signals yield one
 * picture.
 */
#include "platform/multimedia/MediaCamera.h"

#include <QCameraDevice>
#include <QImage>
#include <QVideoFrame>

namespace {
// Enough for codes a hand's length away, and light to turn into pictures on the main thread.
constexpr int kLargestFrameWidth = 1280;

// Keeps the widest format no wider than the limit; widths 640, 1280 and 1920 give 1280, and of
// equal widths the first listed stays. If every format is wider, the result is null and the
// constructor keeps the camera's own format.
QCameraFormat preferredFormat(const QCameraDevice& device)
{
    QCameraFormat best;
    for (const QCameraFormat& format : device.videoFormats()) {
        const int width = format.resolution().width();
        if (width <= kLargestFrameWidth && width > best.resolution().width())
            best = format;
    }
    return best;
}
} // namespace

MediaCamera::MediaCamera(const QCameraDevice& device) : camera_(device)
{
    if (const QCameraFormat format = preferredFormat(device); !format.isNull())
        camera_.setCameraFormat(format);
    session_.setCamera(&camera_);
    session_.setVideoSink(&sink_);
    // Queued, so delivery runs on this object's thread whatever thread the sink signals from.
    connect(&sink_, &QVideoSink::videoFrameChanged, this, &MediaCamera::deliverNewestFrame,
            Qt::QueuedConnection);
}

bool MediaCamera::hasTorch() const
{
    // A torch is reported only when both modes are supported, since setTorchOn switches both.
    return camera_.isTorchModeSupported(QCamera::TorchOn) && camera_.isFlashModeSupported(QCamera::FlashOn);
}

void MediaCamera::setTorchOn(bool on)
{
    camera_.setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
    camera_.setFlashMode(on ? QCamera::FlashOn : QCamera::FlashOff);
}

void MediaCamera::deliverNewestFrame()
{
    const QVideoFrame frame = sink_.videoFrame();
    // Frames arriving before a handler is set are dropped. lastFrameTime_ starts at -1, and an
    // equal start time means an earlier queued signal already delivered this frame.
    if (!frame.isValid() || frame.startTime() == lastFrameTime_ || !handler_)
        return;
    lastFrameTime_ = frame.startTime();
    const QImage image = frame.toImage();
    // A frame that does not convert gives a null image, which is not passed on.
    if (!image.isNull())
        handler_(image);
}

#pragma once

#include "platform/sdk/CameraDevice.h"
#include "platform/ui/ViewController.h"

#include <QImage>
#include <functional>
#include <memory>

// The camera as a picture source: its picture filling a presented screen, with "取消" and "拍照".
// The shot is written to a file away from the main thread and the file's path goes to the finish
// handler; cancelling goes to the cancel handler. The presenter dismisses the screen.
class CameraCaptureController : public ViewController
{
    Q_OBJECT

public:
    using FinishHandler = std::function<void(const QString& path)>;

    explicit CameraCaptureController(std::unique_ptr<CameraDevice> camera);
    ~CameraCaptureController() override;

    void setFinishHandler(FinishHandler handler) { finish_ = std::move(handler); }
    void setCancelHandler(std::function<void()> handler) { cancel_ = std::move(handler); }

    // Takes the picture shown now, as the shutter does; nothing before the first frame or after a shot.
    void takePicture();
    const QImage& shownFrame() const { return frame_; }

protected:
    void viewDidLoad() override;

private:
    void showFrame(const QImage& frame);
    void cancel();

    std::unique_ptr<CameraDevice> camera_;
    QWidget* preview_ = nullptr;
    QImage frame_;
    bool taken_ = false;
    FinishHandler finish_;
    std::function<void()> cancel_;
};

#pragma once

#include "kit/ScanGeometry.h"

#include <QImage>
#include <QWidget>
#include <memory>

class Button;
class CameraDevice;
class ClockAnimation;
class ImageView;
class QRCodeReaderViewDelegate;

// The camera scanner: the camera's picture filling the view, grey masks around a square window with
// a scan line running down it, a hint above and a torch button below. While the camera runs, the
// first code found in the part of a frame under the window goes to the delegate, once: the view
// reads nothing more until it is started again. Without a camera the view stays dark and the line
// still runs.
class QRCodeReaderView : public QWidget
{
    Q_OBJECT

public:
    static QString hintText() { return QStringLiteral("请将二维码图片放在取景框内"); }

    QRCodeReaderView(const QRect& frame, QWidget* parent);
    ~QRCodeReaderView() override;

    void setDelegate(QRCodeReaderViewDelegate* delegate) { delegate_ = delegate; }

    void start();
    void stop();
    bool isRunning() const { return running_; }

    // Runs the scan line down the window over 1.5 s, and again from the top after each pass unless
    // is_Anmotion asks it to stop.
    void loopDrawLine();
    bool is_Anmotion() const { return is_Anmotion_; }
    void setIs_Anmotion(bool stopAfterPass) { is_Anmotion_ = stopAfterPass; }
    // Whether the line is at rest, its last pass over.
    bool is_AnmotionFinished() const { return is_AnmotionFinished_; }
    void setIs_AnmotionFinished(bool finished) { is_AnmotionFinished_ = finished; }

    ImageView* readLineView() const { return readLineView_; }
    Button* torchButton() const { return torch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void instanceDevice();
    void addMasks();
    void addTorchButton();
    void takeFrame(const QImage& frame);
    void turnBtnEvent();
    void turnTorchOn(bool on);
    void lineFinished();

    ScanGeometry geometry_;
    QRCodeReaderViewDelegate* delegate_ = nullptr;
    std::unique_ptr<CameraDevice> device_;
    QImage frame_;
    bool running_ = false;
    ImageView* readLineView_ = nullptr;
    Button* torch_ = nullptr;
    ClockAnimation* line_ = nullptr;
    bool is_Anmotion_ = false;
    bool is_AnmotionFinished_ = false;
};

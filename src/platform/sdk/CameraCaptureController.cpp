/*
 * Shows the camera's frames in a cover-scaled preview and saves one shot as a JPEG in the caches
 * folder. Frames reach showFrame, which stores them in frame_ for the preview to paint through a
 * pointer. takePicture sets taken_, after which later frames and shots are ignored. It then stops
 * the camera and encodes on the global thread pool, handing the path, empty on failure, to the
 * finish handler on the main thread.
 */
#include "platform/sdk/CameraCaptureController.h"

#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Guarded.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/StatusBar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QThreadPool>

namespace {
constexpr int kBarHeight = 80;
constexpr int kJpegQuality = 90;

// The camera's picture, scaled to cover the area and centred, as a phone's camera view shows it.
class Preview : public QWidget
{
public:
    explicit Preview(const QImage* frame, QWidget* parent) : QWidget(parent), frame_(frame)
    {
        // The paint fills every pixel black first, so Qt can skip clearing the background.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (frame_->isNull())
            return;
        // Covering, not fitting: a 640×480 frame in a 320×400 preview becomes 533×400, drawn at x
        // = -106, so the sides are cropped.
        const QSize shown = frame_->size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(
            QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown), *frame_);
    }

private:
    const QImage* frame_;
};

Button* makeButton(const QString& title, const QString& name, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setObjectName(name);
    button->setText(title);
    button->setFont(Font::systemFontOfSize(17));
    button->setTitleColor(Qt::white);
    return button;
}

QString shotPath()
{
    // Names each shot by the current time in milliseconds, in a camera folder under the caches
    // folder, made when missing.
    const QString folder = QDir(AppDirectories::cachesDirectory()).filePath(QStringLiteral("camera"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("shot-%1.jpg").arg(QDateTime::currentMSecsSinceEpoch()));
}
} // namespace

CameraCaptureController::CameraCaptureController(std::unique_ptr<CameraDevice> camera)
    : camera_(std::move(camera))
{
}

CameraCaptureController::~CameraCaptureController()
{
    if (camera_)
        camera_->stop();
}

void CameraCaptureController::viewDidLoad()
{
    ViewController::viewDidLoad();
    QWidget* root = view();
    preview_ = new Preview(&frame_, root);
    preview_->setObjectName(QStringLiteral("cameraPreview"));
    const QSize size = root->size();
    preview_->setGeometry(0, StatusBar::kHeight, size.width(),
                          size.height() - StatusBar::kHeight - kBarHeight);
    auto* bar = new QWidget(root);
    bar->setAutoFillBackground(true);
    bar->setPalette(QPalette(Qt::black));
    bar->setGeometry(0, size.height() - kBarHeight, size.width(), kBarHeight);
    Button* cancel = makeButton(QStringLiteral("取消"), QStringLiteral("cancelButton"), bar);
    cancel->setGeometry(15, 0, 60, kBarHeight);
    connect(cancel, &QAbstractButton::clicked, this, &CameraCaptureController::cancel);
    Button* shutter = makeButton(QStringLiteral("拍照"), QStringLiteral("shutterButton"), bar);
    shutter->setGeometry((size.width() - 80) / 2, 0, 80, kBarHeight);
    connect(shutter, &QAbstractButton::clicked, this, &CameraCaptureController::takePicture);
    // Without a camera the buttons still work: cancel calls the handler, and the shutter does
    // nothing since no frame ever comes.
    if (!camera_)
        return;
    camera_->setFrameHandler(guarded(this, [this](const QImage& frame) { showFrame(frame); }));
    camera_->start();
}

void CameraCaptureController::showFrame(const QImage& frame)
{
    if (taken_)
        return;
    frame_ = frame;
    if (preview_)
        preview_->update();
}

void CameraCaptureController::takePicture()
{
    if (taken_ || frame_.isNull())
        return;
    taken_ = true;
    if (camera_)
        camera_->stop();
    // Encoding a full camera frame is too slow for the main thread.
    QThreadPool::globalInstance()->start([shot = frame_, path = shotPath(), guard = QPointer<QObject>(this)] {
        const bool saved = shot.save(path, "JPEG", kJpegQuality);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, path, saved] {
                auto* controller = qobject_cast<CameraCaptureController*>(guard.data());
                if (controller && controller->finish_)
                    controller->finish_(saved ? path : QString());
            },
            Qt::QueuedConnection);
    });
}

void CameraCaptureController::cancel()
{
    if (camera_)
        camera_->stop();
    if (cancel_)
        cancel_();
}

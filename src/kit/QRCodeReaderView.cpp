/*
 * The camera scanner widget. Construction adds the window image, opens the default camera, adds
 * the four masks, the hint and the torch button, then starts the camera. Each frame is kept and
 * painted to fill the view. While the view runs with a delegate, the part of the frame under the
 * window is cut out through ScanGeometry::regionOfInterest and read for four code formats, and the
 * first text found goes to the delegate. The scan line is a separate loop on ClockAnimation,
 * started again after each finished pass until is_Anmotion is set.
 */
#include "kit/QRCodeReaderView.h"

#include "kit/QRCodeReaderViewDelegate.h"
#include "kit/UIColorHex.h"
#include "kit/ViewLayer.h"
#include "platform/sdk/Camera.h"
#include "platform/sdk/CodeReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr qint64 kLinePassMs = 1500;
constexpr qreal kMaskAlpha = 0.6;
constexpr qreal kWindowBorder = 2.5;

// The code formats to read, built once and shared by every frame.
const QList<CodeReader::Format>& cameraFormats()
{
    static const QList<CodeReader::Format> formats{CodeReader::Format::QRCode, CodeReader::Format::EAN13,
                                                   CodeReader::Format::EAN8, CodeReader::Format::Code128};
    return formats;
}

// Each mask is a plain widget painted grey at 0.6 alpha from its palette; without automatic
// background filling the palette colour would not be drawn.
QWidget* addMask(QWidget* parent, const QRectF& frame, const QString& name)
{
    auto* mask = new QWidget(parent);
    mask->setObjectName(name);
    mask->setGeometry(frame.toRect());
    mask->setAutoFillBackground(true);
    QPalette palette = mask->palette();
    palette.setColor(QPalette::Window, UIColor::colorWithHexString(QStringLiteral("666666"), kMaskAlpha));
    mask->setPalette(palette);
    return mask;
}
} // namespace

QRCodeReaderView::QRCodeReaderView(const QRect& frame, QWidget* parent)
    : QWidget(parent), geometry_(frame.size()), line_(new ClockAnimation(this))
{
    setObjectName(QStringLiteral("readview"));
    setGeometry(frame);
    instanceDevice();
}

QRCodeReaderView::~QRCodeReaderView() = default;

void QRCodeReaderView::instanceDevice()
{
    auto* window = new ImageView(ImageLibrary::named(QStringLiteral("scanscanBg")), this);
    window->setObjectName(QStringLiteral("scanWindow"));
    window->setGeometry(geometry_.window().toRect());
    // The white border is set only when the window image has a layer.
    if (ViewLayer* layer = ViewLayer::of(window)) {
        layer->setBorderWidth(kWindowBorder);
        layer->setBorderColor(Qt::white);
    }
    device_ = Camera::openDefault();
    // Without a camera no frame handler is installed, so no frame ever arrives and paintEvent
    // fills the view black.
    if (device_)
        device_->setFrameHandler([this](const QImage& frame) { takeFrame(frame); });
    addMasks();
    addTorchButton();
    start();
}

void QRCodeReaderView::addMasks()
{
    // The hint is a child of the top mask. That mask sits at 0,0, so the hint's rectangle in view
    // coordinates is also right inside the mask.
    QWidget* top = addMask(this, geometry_.topMask(), QStringLiteral("topMask"));
    addMask(this, geometry_.leftMask(), QStringLiteral("leftMask"));
    addMask(this, geometry_.rightMask(), QStringLiteral("rightMask"));
    addMask(this, geometry_.bottomMask(), QStringLiteral("bottomMask"));
    auto* hint = new QLabel(hintText(), top);
    hint->setObjectName(QStringLiteral("scanHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    hint->setGeometry(geometry_.hintLabel().toRect());
}

void QRCodeReaderView::addTorchButton()
{
    // Found by the object name addMasks gave it, so addMasks must run first; the button's
    // rectangle is shifted by the mask's top-left corner into the mask's coordinates.
    QWidget* bottom = findChild<QWidget*>(QStringLiteral("bottomMask"));
    torch_ = new Button(bottom);
    torch_->setObjectName(QStringLiteral("torchButton"));
    torch_->setCheckable(true);
    torch_->setBackgroundImage(ImageLibrary::named(QStringLiteral("lightSelect")));
    torch_->setGeometry(geometry_.torchButton().translated(-geometry_.bottomMask().topLeft()).toRect());
    connect(torch_, &Button::clicked, this, &QRCodeReaderView::turnBtnEvent);
}

void QRCodeReaderView::start()
{
    running_ = true;
    if (device_)
        device_->start();
}

void QRCodeReaderView::stop()
{
    running_ = false;
    if (device_)
        device_->stop();
}

void QRCodeReaderView::takeFrame(const QImage& frame)
{
    // Every frame is kept and repainted, even when the view is stopped or has no delegate.
    frame_ = frame;
    update();
    // A frame already on its way when the camera stopped reads nothing: one read is one scan.
    if (!running_ || !delegate_)
        return;
    // Maps the window from view coordinates to frame pixels, clamped to the frame.
    const QRect region = ScanGeometry::regionOfInterest(geometry_.window(), size(), frame.size());
    const QStringList texts =
        CodeReader::read(frame.copy(region), cameraFormats(), CodeReader::Accuracy::Fast);
    // Only the first text a frame yields is reported.
    if (!texts.isEmpty())
        delegate_->readerScanResult(texts.first());
}

void QRCodeReaderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // An empty view or a frame not yet received gives an empty rectangle, and the view is filled
    // black instead.
    const QRectF drawn = ScanGeometry::aspectFill(size(), frame_.size());
    if (drawn.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(drawn, frame_);
}

void QRCodeReaderView::turnBtnEvent()
{
    // A checked button shows "lightNormal", an unchecked one "lightSelect", the image it starts
    // with; the torch then follows the checked state.
    torch_->setBackgroundImage(ImageLibrary::named(torch_->isChecked() ? QStringLiteral("lightNormal")
                                                                       : QStringLiteral("lightSelect")));
    turnTorchOn(torch_->isChecked());
}

void QRCodeReaderView::turnTorchOn(bool on)
{
    // With no camera, or a camera without a torch, the press changes only the image.
    if (device_ && device_->hasTorch())
        device_->setTorchOn(on);
}

void QRCodeReaderView::loopDrawLine()
{
    // Marks the line as moving until a pass ends with a stop requested.
    is_AnmotionFinished_ = false;
    const QRectF start = geometry_.lineStart();
    // The line image is built on the first pass and reused on every later one.
    if (!readLineView_) {
        readLineView_ = new ImageView(ImageLibrary::named(QStringLiteral("scanLine")), this);
        readLineView_->setObjectName(QStringLiteral("scanLine"));
        readLineView_->setContentMode(ImageView::ContentMode::ScaleToFill);
        readLineView_->show();
    }
    readLineView_->setAlpha(1);
    readLineView_->setGeometry(start.toRect());
    // The line travels from the window's top to 5 points above its bottom: 195 points for a
    // 200-point window.
    const qreal distance = geometry_.lineEndY() - start.y();
    line_->start(
        kLinePassMs, ClockAnimation::Curve::Linear,
        [this, start, distance](qreal progress) {
            readLineView_->move(qRound(start.x()), qRound(start.y() + distance * progress));
        },
        [this](bool finished) {
            // A pass that did not finish ends the loop and leaves is_AnmotionFinished false.
            if (finished)
                lineFinished();
        });
}

void QRCodeReaderView::lineFinished()
{
    // Unless a stop was asked for, the line starts again from the top; otherwise it stays put and
    // is marked finished.
    if (!is_Anmotion_) {
        loopDrawLine();
        return;
    }
    is_AnmotionFinished_ = true;
}

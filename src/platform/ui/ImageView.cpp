#include "platform/ui/ImageView.h"

#include "platform/net/ImageCache.h"
#include "platform/ui/ClockAnimation.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>

namespace {
// Rounding the frame to device pixels may leave a picture decoded for it one pixel off.
bool fitsWithin1Pixel(QSize image, QSize frame)
{
    return std::abs(image.width() - frame.width()) <= 1 && std::abs(image.height() - frame.height()) <= 1;
}
} // namespace

ImageView::ImageView(QWidget* parent) : ImageView(QPixmap(), parent) {}

ImageView::ImageView(const QPixmap& image, QWidget* parent) : QWidget(parent), image_(image)
{
    setUserInteractionEnabled(false);
}

ImageView::~ImageView()
{
    ImageCache::shared().cancelLoads(&imageLoad_);
}

void ImageView::setImage(const QPixmap& image)
{
    image_ = image;
    updateOpaqueness();
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    contentMode_ = mode;
    refitRemoteImage();
    updateOpaqueness();
    update();
}

bool ImageView::isUserInteractionEnabled() const
{
    return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageView::setUserInteractionEnabled(bool enabled)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void ImageView::setAlpha(qreal alpha)
{
    alpha_ = std::clamp<qreal>(alpha, 0.0, 1.0);
    updateOpaqueness();
    update();
}

void ImageView::setScale(qreal scale)
{
    scale_ = scale;
    updateOpaqueness();
    update();
}

void ImageView::setImageWithUrl(const QUrl& url, const QPixmap& placeholder, qint64 fadeInMs,
                                std::function<QPixmap(const QPixmap&)> transform)
{
    // A fade cut short would leave the new picture half transparent.
    if (isFadingIn()) {
        fade_->stop();
        setAlpha(1.0);
    }
    imageUrl_ = url;
    fadeInMs_ = fadeInMs;
    transform_ = std::move(transform);
    remoteShown_ = false;
    setImage(placeholder);
    remoteImageKey_ = image_.cacheKey();
    requestImage();
}

void ImageView::requestImage()
{
    ImageCache::shared().cancelLoads(&imageLoad_);
    requestedFit_ = shownFit();
    ImageCache::shared().loadImage(
        imageUrl_, requestedFit_, &imageLoad_, [this](const QPixmap& image, ImageCache::Source source) {
            if (image.isNull())
                return;
            const bool fade = !remoteShown_ && source != ImageCache::Source::Memory && fadeInMs_ > 0;
            remoteShown_ = true;
            setImage(transform_ ? transform_(image) : image);
            remoteImageKey_ = image_.cacheKey();
            if (fade)
                fadeIn(fadeInMs_);
        });
}

// A view laid out after it was given its address asks again at its new size, unless it was given
// another picture since.
void ImageView::refitRemoteImage()
{
    if (ImageCache::isRemote(imageUrl_) && image_.cacheKey() == remoteImageKey_ &&
        shownFit() != requestedFit_)
        requestImage();
}

ImageFit ImageView::shownFit() const
{
    if (size().isEmpty() || contentMode_ == ContentMode::Center)
        return {};
    const qreal ratio = devicePixelRatioF();
    return {(QSizeF(size()) * ratio).toSize(), aspectRatioMode(contentMode_), ratio};
}

bool ImageView::isFadingIn() const
{
    return fade_ && fade_->isRunning();
}

void ImageView::fadeIn(qint64 durationMs)
{
    if (!fade_)
        fade_ = new ClockAnimation(this);
    setAlpha(0.0);
    fade_->start(durationMs, ClockAnimation::Curve::Linear, [this](qreal progress) { setAlpha(progress); });
}

Qt::AspectRatioMode ImageView::aspectRatioMode(ContentMode mode)
{
    switch (mode) {
    case ContentMode::ScaleAspectFit:
        return Qt::KeepAspectRatio;
    case ContentMode::ScaleAspectFill:
        return Qt::KeepAspectRatioByExpanding;
    case ContentMode::ScaleToFill:
    case ContentMode::Center:
        break;
    }
    return Qt::IgnoreAspectRatio;
}

QRectF ImageView::imageRect(QSizeF imageSize, QSizeF frame, ContentMode mode)
{
    if (mode == ContentMode::ScaleToFill || imageSize.isEmpty())
        return {QPointF(), frame};
    const QSizeF fitted =
        mode == ContentMode::Center ? imageSize : imageSize.scaled(frame, aspectRatioMode(mode));
    return {QPointF((frame.width() - fitted.width()) / 2, (frame.height() - fitted.height()) / 2), fitted};
}

void ImageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refitRemoteImage();
    updateOpaqueness();
}

// A picture without transparency that covers the whole frame hides what lies beneath: Qt then paints
// nothing there, so a moving banner or a scrolling grid redraws only the pictures.
void ImageView::updateOpaqueness()
{
    bool covers = !image_.isNull() && !image_.hasAlphaChannel() && alpha_ >= 1.0 && scale_ == 1.0;
    if (covers) {
        const QRectF target = imageRect(image_.deviceIndependentSize(), size(), contentMode_);
        const QRectF drawn(target.topLeft(), drawnImage(target.size()).deviceIndependentSize());
        covers = drawn.contains(QRectF(rect()));
    }
    if (covers != testAttribute(Qt::WA_OpaquePaintEvent))
        setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

QPixmap ImageView::drawnImage(QSizeF size) const
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (size * ratio).toSize();
    if (pixels.isEmpty() || fitsWithin1Pixel(image_.size(), pixels))
        return image_;
    // Placeholders and local pictures are scaled once per size and shared by every view that shows them.
    const QString key =
        QStringLiteral("ImageView/%1/%2x%3").arg(image_.cacheKey()).arg(pixels.width()).arg(pixels.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

void ImageView::paintEvent(QPaintEvent* event)
{
    if (image_.isNull() || alpha_ <= 0.0)
        return;
    QPainter painter(this);
    painter.setOpacity(alpha_);
    const QRectF target = imageRect(image_.deviceIndependentSize(), size(), contentMode_);
    const QPixmap drawn = drawnImage(target.size());
    if (scale_ != 1.0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPointF centre = QRectF(rect()).center();
        painter.translate(centre);
        painter.scale(scale_, scale_);
        painter.translate(-centre);
        painter.drawPixmap(target.topLeft(), drawn);
        return;
    }
    // Where a child covers part of the picture, Qt would blend the picture line by line under the
    // uneven clip, on its thread pool while this thread waits; one rectangle at a time, it copies.
    const QRegion region = event->region();
    for (const QRect& part : region) {
        if (region.rectCount() > 1)
            painter.setClipRect(part);
        painter.drawPixmap(target.topLeft(), drawn);
    }
}

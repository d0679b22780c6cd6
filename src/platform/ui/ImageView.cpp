#include "platform/ui/ImageView.h"

#include "platform/net/ImageCache.h"
#include "platform/ui/ClockAnimation.h"

#include <QPainter>
#include <algorithm>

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
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    contentMode_ = mode;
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
    update();
}

void ImageView::setScale(qreal scale)
{
    scale_ = scale;
    update();
}

void ImageView::setImageWithUrl(const QUrl& url, const QPixmap& placeholder, qint64 fadeInMs,
                                std::function<QPixmap(const QPixmap&)> transform)
{
    ImageCache::shared().cancelLoads(&imageLoad_);
    // A fade cut short would leave the new picture half transparent.
    if (isFadingIn()) {
        fade_->stop();
        setAlpha(1.0);
    }
    imageUrl_ = url;
    setImage(placeholder);
    ImageCache::shared().loadImage(
        url, &imageLoad_,
        [this, fadeInMs, transform = std::move(transform)](const QPixmap& image, ImageCache::Source source) {
            if (image.isNull())
                return;
            setImage(transform ? transform(image) : image);
            if (source != ImageCache::Source::Memory && fadeInMs > 0)
                fadeIn(fadeInMs);
        });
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

QRectF ImageView::imageRect(QSizeF imageSize, QSizeF frame, ContentMode mode)
{
    if (mode == ContentMode::ScaleToFill || imageSize.isEmpty())
        return {QPointF(), frame};
    const QSizeF fitted = imageSize.scaled(
        frame, mode == ContentMode::ScaleAspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return {QPointF((frame.width() - fitted.width()) / 2, (frame.height() - fitted.height()) / 2), fitted};
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (image_.isNull() || alpha_ <= 0.0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(alpha_);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(scale_, scale_);
    painter.translate(-centre);
    painter.drawPixmap(imageRect(image_.deviceIndependentSize(), size(), contentMode_), image_,
                       QRectF(image_.rect()));
}

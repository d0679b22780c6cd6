/*
 * Paints a custom button in layers. From the bottom up these are the background colour, the
 * stretched background image, the centred image and title, and a dark veil while pressed, all
 * clipped to the rounded corners. The border and any focus ring go on top. Every setter only
 * stores its value and asks for a repaint. While the button is down, each image is swapped for its
 * highlighted version where one is set. A remote image comes through the shared image cache, and
 * the imageLoad_ member is the key by which a newer request, or the destructor, cancels the older
 * one.
 */
#include "platform/ui/Button.h"

#include "platform/net/ImageCache.h"
#include "platform/ui/Font.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

Button::Button(QWidget* parent) : QAbstractButton(parent)
{
    setFont(Font::systemFontOfSize(18));
    // Phone buttons never take the keyboard from the field being edited.
    setFocusPolicy(Qt::NoFocus);
}

Button::~Button()
{
    // Cancels any load still keyed on this button, since its callback calls back into the button.
    ImageCache::shared().cancelLoads(&imageLoad_);
}

void Button::setTitleColor(const QColor& color)
{
    titleColor_ = color;
    update();
}

void Button::setImage(const QPixmap& image)
{
    image_ = image;
    update();
}

void Button::setBackgroundImage(const QPixmap& image)
{
    backgroundImage_ = image;
    update();
}

void Button::setHighlightedImage(const QPixmap& image)
{
    highlightedImage_ = image;
    update();
}

void Button::setHighlightedBackgroundImage(const QPixmap& image)
{
    highlightedBackgroundImage_ = image;
    update();
}

void Button::setAdjustsImageWhenHighlighted(bool adjusts)
{
    adjustsImageWhenHighlighted_ = adjusts;
    update();
}

void Button::setImageWithUrl(const QUrl& url, const QPixmap& placeholder)
{
    // The earlier load is cancelled before the placeholder goes up, so a slow earlier picture
    // cannot arrive after it.
    ImageCache::shared().cancelLoads(&imageLoad_);
    setImage(placeholder);
    ImageCache::shared().loadImage(url, &imageLoad_, [this](const QPixmap& image, ImageCache::Source) {
        if (!image.isNull())
            setImage(image);
    });
}

QPixmap Button::shownImage() const
{
    // A pressed button with no highlighted image keeps its normal one.
    return isDown() && !highlightedImage_.isNull() ? highlightedImage_ : image_;
}

QPixmap Button::shownBackgroundImage() const
{
    return isDown() && !highlightedBackgroundImage_.isNull() ? highlightedBackgroundImage_ : backgroundImage_;
}

void Button::setBackgroundColor(const QColor& color)
{
    backgroundColor_ = color;
    update();
}

void Button::setCornerRadius(qreal radius)
{
    cornerRadius_ = radius;
    update();
}

void Button::setBorderWidth(qreal width)
{
    borderWidth_ = width;
    update();
}

void Button::setBorderColor(const QColor& color)
{
    borderColor_ = color;
    update();
}

QSize Button::sizeHint() const
{
    // Measured from image_, not the shown image, so the hint stays the same while pressed.
    const QSizeF imageSize = image_.deviceIndependentSize();
    const QSize title = fontMetrics().size(Qt::TextSingleLine, text());
    // The image and title sit side by side: their widths add, and the taller of the two sets the
    // height. A 24×24 image with a 50×22 title gives 74×24.
    return {qRound(imageSize.width()) + title.width(), std::max(qRound(imageSize.height()), title.height())};
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(frame, cornerRadius_, cornerRadius_);
    // Everything up to the veil is clipped, so the fill, background image, content and darkening
    // all keep the corner radius.
    painter.setClipPath(shape);
    painter.fillRect(frame, backgroundColor_);
    const QPixmap background = shownBackgroundImage();
    if (!background.isNull())
        painter.drawPixmap(frame, background, QRectF(background.rect()));
    paintContent(painter);
    if (isDown() && adjustsImageWhenHighlighted_)
        painter.fillRect(frame, QColor(0, 0, 0, 40));
    // Clipping is lifted before the border and focus ring, which are stroked on top of the clipped
    // layers.
    painter.setClipping(false);
    if (borderWidth_ > 0) {
        painter.setPen(QPen(borderColor_, borderWidth_));
        painter.setBrush(Qt::NoBrush);
        // Pulled in by half the stroke, so a border of width 4 runs from 0 to 4 inside each edge.
        const qreal inset = borderWidth_ / 2;
        painter.drawRoundedRect(frame.adjusted(inset, inset, -inset, -inset), cornerRadius_, cornerRadius_);
    }
    if (hasFocus())
        paintFocusRing(painter, frame);
}

void Button::paintFocusRing(QPainter& painter, const QRectF& frame) const
{
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // A 2-wide pen pulled in by 1 keeps the ring entirely within the frame.
    painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), cornerRadius_, cornerRadius_);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // Return and keypad Enter click at once, without passing through the pressed look. Every other
    // key, Space included, gets QAbstractButton's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Button::paintContent(QPainter& painter) const
{
    const QPixmap image = shownImage();
    const QSizeF imageSize = image.isNull() ? QSizeF() : image.deviceIndependentSize();
    const qreal titleWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text());
    // The image and title together are centred as one row. In a 200-wide button with a 24-wide
    // image and a 76-wide title, left is 50: the image spans 50 to 74 and the title 74 to 150.
    const qreal left = (width() - imageSize.width() - titleWidth) / 2;
    if (!image.isNull()) {
        // Each image is also centred vertically on its own.
        const QRectF target(QPointF(left, (height() - imageSize.height()) / 2), imageSize);
        painter.drawPixmap(target, image, QRectF(image.rect()));
    }
    if (!text().isEmpty()) {
        painter.setPen(titleColor_);
        painter.setFont(font());
        // The title box is exactly its advance wide and the button's full height, so AlignCenter
        // only centres it vertically.
        painter.drawText(QRectF(left + imageSize.width(), 0, titleWidth, height()), Qt::AlignCenter, text());
    }
}

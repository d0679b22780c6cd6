/*
 * Draws a bar button by hand, left to right from an 8-pixel padding: an optional back chevron,
 * then an icon, then text elided on the right. sizeHint adds up the same parts, so the width it
 * asks for matches what paintEvent draws. The tint is the button's own colour when one is set,
 * else the bar's, and pressed or disabled states dim the ink to 30% alpha.
 */
#include "platform/ui/BarButton.h"

#include "platform/ui/Font.h"

#include <QPainter>
#include <QPainterPath>

BarButton::BarButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setFont(Font::systemFontOfSize(17));
    setCursor(Qt::PointingHandCursor);
}

BarButton::BarButton(const QPixmap& image, QWidget* parent) : BarButton(QString(), parent)
{
    setIcon(QIcon(image));
    // The icon is drawn at the image's device-independent size, so a high-density pixmap keeps its
    // logical size.
    setIconSize(image.deviceIndependentSize().toSize());
}

void BarButton::setStyle(Style style)
{
    style_ = style;
    // The Back style changes the width, so layouts must ask for the hint again.
    updateGeometry();
    update();
}

void BarButton::setTintColor(const QColor& color)
{
    ownTint_ = color;
    update();
}

void BarButton::setBarTint(const QColor& color)
{
    barTint_ = color;
    update();
}

QSize BarButton::sizeHint() const
{
    // A Back button titled "Back" is 16 + 13 + 6 + the text's advance wide, and every button is 44
    // high.
    int width = 2 * kPadding;
    if (style_ == Style::Back)
        width += kChevronWidth + 6;
    if (!icon().isNull())
        width += iconSize().width();
    if (!text().isEmpty())
        width += fontMetrics().horizontalAdvance(text());
    return {width, 44};
}

void BarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink = tintColor();
    if (isDown() || !isEnabled())
        ink.setAlphaF(0.3);
    int x = kPadding;
    const int middle = height() / 2;
    if (style_ == Style::Back) {
        QPainterPath chevron;
        chevron.moveTo(x + 11, middle - 10);
        chevron.lineTo(x + 1, middle);
        chevron.lineTo(x + 11, middle + 10);
        painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(chevron);
        x += kChevronWidth + 6;
    }
    if (!icon().isNull()) {
        const QSize size = iconSize();
        // A pressed icon dims through opacity; a disabled one uses the icon's Disabled mode
        // instead.
        painter.setOpacity(isDown() ? 0.3 : 1.0);
        icon().paint(&painter, QRect(QPoint(x, middle - size.height() / 2), size), Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
        painter.setOpacity(1.0);
        x += size.width();
    }
    if (!text().isEmpty()) {
        painter.setPen(ink);
        painter.setFont(font());
        // The text takes whatever width is left after the chevron and icon, and is elided when the
        // button is narrower than its hint.
        const QRect textRect(x, 0, width() - x, height());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
    }
}

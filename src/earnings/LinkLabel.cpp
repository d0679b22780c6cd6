/*
 * Paints the label itself. Each paint picks a font by shrinking the label's pixel size until the
 * text, wrapped anywhere, is no taller than the contents rect. It then draws the text at that
 * font.
 */
#include "earnings/LinkLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kFlags = Qt::TextWrapAnywhere;
} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {}

QRect LinkLabel::textRect(const QFont& font) const
{
    const QRect room = contentsRect();
    // A zero-height rect at the label's width lets the bounding rect grow down to the height the
    // wrapped text needs.
    return QFontMetrics(font).boundingRect(QRect(room.topLeft(), QSize(room.width(), 0)), kFlags, text());
}

QFont LinkLabel::fittedFont() const
{
    QFont fitted = font();
    const int height = contentsRect().height();
    // Starting from 14 pixels it tries 13 and down, stopping at the first size that fits or at 8.
    // A font set in points has pixel size -1, so the loop never runs and the font is kept as it
    // is.
    for (int size = font().pixelSize(); size > kMinimumPixelSize && textRect(fitted).height() > height;
         --size)
        fitted.setPixelSize(size - 1);
    return fitted;
}

bool LinkLabel::fits() const
{
    return textRect(fittedFont()).height() <= contentsRect().height();
}

void LinkLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()) | kFlags, text());
}

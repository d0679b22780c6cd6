/*
 * Draws a label's text centred by its glyph bounds rather than its line box, shrinking the font a
 * pixel at a time until the glyphs fit within the border and inset. fit measures and caches the
 * fitted font and origin; paintEvent only draws from the cache.
 */
#include "kit/BarLabel.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
constexpr int kSmallestPixels = 6;
} // namespace

BarLabel::BarLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

const BarLabel::Fit& BarLabel::fit() const
{
    // Reuses the cached fit while text, font and size match those it was measured for.
    if (fit_ && fit_->text == text() && fit_->font == font() && fit_->size == size())
        return *fit_;
    // The room excludes the border on the left and right and the inset at top and bottom.
    const QSizeF room(width() - 2 * kBorder, height() - 2 * inset());
    QFont fitted = font();
    int pixels = QFontInfo(fitted).pixelSize();
    QRectF ink = QFontMetricsF(fitted).tightBoundingRect(text());
    // Shrinking stops at kSmallestPixels whether or not the ink fits by then.
    while (pixels > kSmallestPixels && (ink.height() > room.height() || ink.width() > room.width())) {
        fitted.setPixelSize(--pixels);
        ink = QFontMetricsF(fitted).tightBoundingRect(text());
    }
    // Whole pixels keep the glyphs as sharp as a plain label draws them.
    const QPointF origin(std::round((width() - ink.width()) / 2 - ink.left()),
                         std::round((height() - ink.height()) / 2 - ink.top()));
    // The key stores the label's own font, not the fitted one, so the next check compares like
    // with like.
    fit_ = Fit{text(), font(), size(), fitted, origin};
    return *fit_;
}

int BarLabel::inset() const
{
    // A bar at least 12 tall gets inset 2: 12 - 4 = 8 reaches kClearGlyphHeight; an 11-tall bar
    // gets 1.
    return height() - 2 * (kBorder + 1) >= kClearGlyphHeight ? kBorder + 1 : kBorder;
}

void BarLabel::paintEvent(QPaintEvent*)
{
    const Fit& shown = fit();
    QPainter painter(this);
    painter.setFont(shown.fitted);
    // Uses the foreground role's colour, so a caller's palette (white in CustomProgress) decides
    // the text colour.
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(shown.origin, text());
}

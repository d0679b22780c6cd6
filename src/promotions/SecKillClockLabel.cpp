/*
 * Measures and paints the label's text with kColonGap of extra room on each side of every colon,
 * leaving text() unchanged. gapAfter decides the gap after each character; spacedWidth adds those
 * gaps to the font's advance, and sizeHint reports that width. paintEvent centres the same width
 * and draws the text in runs split at the gaps.
 */
#include "promotions/SecKillClockLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
// The gap after each character: one before a colon and one after it.
qreal gapAfter(const QString& text, qsizetype index)
{
    // The last character has nothing after it, so it never gets a gap.
    if (index + 1 >= text.size())
        return 0;
    const bool nextToColon = text.at(index) == QLatin1Char(':') || text.at(index + 1) == QLatin1Char(':');
    return nextToColon ? SecKillClockLabel::kColonGap : 0;
}
} // namespace

SecKillClockLabel::SecKillClockLabel(QWidget* parent) : QLabel(parent) {}

qreal SecKillClockLabel::spacedWidth() const
{
    const QString shown = text();
    qreal gaps = 0;
    for (qsizetype i = 0; i < shown.size(); ++i)
        gaps += gapAfter(shown, i);
    return QFontMetricsF(font()).horizontalAdvance(shown) + gaps;
}

QSize SecKillClockLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return {int(std::ceil(spacedWidth())) + margins.left() + margins.right(), QLabel::sizeHint().height()};
}

QSize SecKillClockLabel::minimumSizeHint() const
{
    return sizeHint();
}

void SecKillClockLabel::paintEvent(QPaintEvent*)
{
    const QString shown = text();
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    const QRectF room(contentsRect());
    // Example: "12:34:56" has four gaps, 16 pixels in all, so the drawn text is 16 wider than the
    // font's advance and starts half the leftover room from the left.
    qreal x = room.left() + (room.width() - spacedWidth()) / 2;
    const qreal baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    // Drawn in runs between the gaps, so that each run keeps the font's own kerning.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const qreal gap = gapAfter(shown, i);
        // Characters are gathered until a gap follows; the last character always closes the final
        // run.
        if (gap == 0 && i + 1 < shown.size())
            continue;
        const QString run = shown.mid(runStart, i + 1 - runStart);
        painter.drawText(QPointF(x, baseline), run);
        x += metrics.horizontalAdvance(run) + gap;
        runStart = i + 1;
    }
}

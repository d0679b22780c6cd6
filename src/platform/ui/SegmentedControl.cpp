/*
 * Paints equal segments from the title list and turns a release over a different segment into a
 * selection and a valueChanged signal. segmentRect splits the width evenly, and both painting and
 * hit testing use it, so the two agree on where each segment lies.
 */
#include "platform/ui/SegmentedControl.h"

#include "platform/ui/Font.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal kCornerRadius = 4;
} // namespace

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : QWidget(parent), titles_(titles)
{
    setFont(Font::systemFontOfSize(13));
    setCursor(Qt::PointingHandCursor);
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    selected_ = index;
    update();
}

void SegmentedControl::setTintColor(const QColor& color)
{
    tint_ = color;
    update();
}

void SegmentedControl::setBackgroundColor(const QColor& color)
{
    background_ = color;
    update();
}

QRectF SegmentedControl::segmentRect(int index) const
{
    // The divisor is at least one, so an empty title list does not divide by zero. With 3 titles
    // in a 240-wide control, each segment is 80 wide and segment 2 starts at x 160.
    const qreal width = qreal(this->width()) / std::max<qsizetype>(1, titles_.size());
    return {index * width, 0, width, qreal(height())};
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel antialiased outline stroke inside the widget's edges.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, kCornerRadius, kCornerRadius);
    painter.fillPath(outline, background_);
    // Clipping to the outline keeps the selected fill inside the rounded corners of the end
    // segments.
    painter.setClipPath(outline);
    painter.fillRect(segmentRect(selected_), tint_);
    painter.setClipping(false);
    painter.setPen(tint_);
    painter.drawPath(outline);
    for (int index = 1; index < titles_.size(); ++index)
        painter.drawLine(segmentRect(index).topLeft(), segmentRect(index).bottomLeft());
    painter.setFont(font());
    for (int index = 0; index < titles_.size(); ++index) {
        painter.setPen(index == selected_ ? background_ : tint_);
        painter.drawText(segmentRect(index), Qt::AlignCenter, titles_.at(index));
    }
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the control, after the finger slid off, selects nothing.
    if (!rect().contains(event->position().toPoint()))
        return;
    for (int index = 0; index < titles_.size(); ++index) {
        // Releasing over the segment that is already selected emits nothing.
        if (segmentRect(index).contains(event->position()) && index != selected_) {
            setSelectedSegmentIndex(index);
            Q_EMIT valueChanged(index);
            return;
        }
    }
}

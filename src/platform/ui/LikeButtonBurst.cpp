/*
 * Overlay a like button places around itself and drives with a progress from 0 to 1. It ignores
 * the mouse and paints nothing at 0 or 1. In between it draws a ring during the first 0.45 and
 * pairs of sparks from 0.3 on, both sized from half of the widget's smaller side.
 */
#include "platform/ui/LikeButtonBurst.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace {
const QColor kRing(244, 62, 121);
const QColor kSparkA(244, 62, 121);
const QColor kSparkB(255, 168, 64);
// Seven directions, 360/7 degrees apart, starting straight up.
constexpr int kSparks = 7;
// The ring grows while the first part runs, the sparks fly during the last.
constexpr qreal kRingEnd = 0.45;
constexpr qreal kSparksStart = 0.3;

// Where progress stands between from and to, as 0 to 1.
qreal phase(qreal progress, qreal from, qreal to)
{
    // Needs to > from; phase(0.65, 0.3, 1) = 0.5.
    return std::clamp((progress - from) / (to - from), 0.0, 1.0);
}

qreal easeOut(qreal t)
{
    // easeOut(0.5) = 0.75: fast at first, slowing to 1.
    return 1.0 - (1.0 - t) * (1.0 - t);
}
} // namespace

LikeButtonBurst::LikeButtonBurst(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("likeButtonBurst"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LikeButtonBurst::placeAround(const QRect& buttonFrame)
{
    // kReach on each side: a 17x15 button gives a 49x47 burst.
    setGeometry(buttonFrame.adjusted(-kReach, -kReach, kReach, kReach));
}

void LikeButtonBurst::setProgress(qreal progress)
{
    progress_ = std::clamp<qreal>(progress, 0.0, 1.0);
    update();
}

void LikeButtonBurst::paintEvent(QPaintEvent*)
{
    if (progress_ <= 0 || progress_ >= 1)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    // For 49x47 the radius is 22.5; the 1 px keeps the dots inside the widget.
    const qreal radius = std::min(width(), height()) / 2.0 - 1;
    paintRing(painter, centre, radius * 0.6);
    paintSparks(painter, centre, radius);
}

// A ring that widens and thins out to nothing.
void LikeButtonBurst::paintRing(QPainter& painter, QPointF centre, qreal radius) const
{
    const qreal t = phase(progress_, 0, kRingEnd);
    if (t >= 1)
        return;
    const qreal outer = radius * easeOut(t);
    // The ring thickens toward its outer edge as t grows and fades as 1 - t; at t 0.5 outer is
    // 0.75r and the thickness is 0.375r.
    const qreal thickness = outer * (1 - t);
    painter.setPen(QPen(kRing, thickness));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on the path, so drawing at the middle puts the stroke's outer edge at
    // outer.
    const qreal middle = outer - thickness / 2;
    painter.drawEllipse(centre, middle, middle);
}

// Pairs of dots fly out and shrink away.
void LikeButtonBurst::paintSparks(QPainter& painter, QPointF centre, qreal radius) const
{
    const qreal t = phase(progress_, kSparksStart, 1);
    if (t <= 0 || t >= 1)
        return;
    // The sparks travel from 0.55r to 0.9r while their dots shrink from 2.2 px to nothing.
    const qreal distance = radius * (0.55 + 0.35 * easeOut(t));
    const qreal dot = 2.2 * (1 - t);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kSparks; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + 360.0 * i / kSparks);
        for (int j = 0; j < 2; ++j) {
            // The two dots of a pair sit 7 degrees either side; the second is 3 px nearer the
            // centre and uses the second colour.
            const qreal a = angle + qDegreesToRadians(j == 0 ? -7.0 : 7.0);
            const qreal d = distance - j * 3;
            painter.setBrush(j == 0 ? kSparkA : kSparkB);
            painter.drawEllipse(centre + QPointF(std::cos(a) * d, std::sin(a) * d), dot, dot);
        }
    }
}

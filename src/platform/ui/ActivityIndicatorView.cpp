/*
 * Draws a twelve-spoke spinner whose brightest spoke moves on one step every 80 ms while
 * animating. startAnimating shows the widget and starts a chain of ticks on the main queue; each
 * tick advances the phase, repaints and schedules the next. The chain ends on the first tick after
 * stopAnimating, and the ticking flag stops a restart from starting a second chain while one is
 * still pending.
 */
#include "platform/ui/ActivityIndicatorView.h"

#include "platform/foundation/MainQueue.h"

#include <QPainter>

namespace {
constexpr int kSpokes = 12;
constexpr qint64 kFrameMs = 80;
} // namespace

ActivityIndicatorView::ActivityIndicatorView(Style style, QWidget* parent)
    : QWidget(parent), style_(style), color_(style == Style::Gray ? QColor(128, 128, 128) : QColor(Qt::white))
{
    setObjectName(QStringLiteral("activityIndicator"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Takes the style's size at once; it starts hidden because hidesWhenStopped defaults to true.
    resize(sizeHint());
    if (hidesWhenStopped_)
        hide();
}

QSize ActivityIndicatorView::sizeHint() const
{
    return style_ == Style::WhiteLarge ? QSize(37, 37) : QSize(20, 20);
}

void ActivityIndicatorView::startAnimating()
{
    animating_ = true;
    show();
    // After a stop and restart within one frame, the pending tick sees animating again and carries
    // on, so no second chain is started.
    if (!ticking_)
        scheduleTick();
}

void ActivityIndicatorView::stopAnimating()
{
    animating_ = false;
    if (hidesWhenStopped_)
        hide();
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides)
{
    hidesWhenStopped_ = hides;
    // Stays visible while animating, or while stopped when it should not hide.
    setVisible(animating_ || !hides);
}

void ActivityIndicatorView::setColor(const QColor& color)
{
    color_ = color;
    update();
}

// Each frame schedules the next while the wheel turns; the chain is never cancelled, it just ends.
void ActivityIndicatorView::scheduleTick()
{
    ticking_ = true;
    MainQueue::after(kFrameMs, this, [this] {
        if (!animating_) {
            ticking_ = false;
            return;
        }
        phase_ = (phase_ + 1) % kSpokes;
        update();
        scheduleTick();
    });
}

void ActivityIndicatorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    const qreal outer = side / 2;
    const qreal inner = outer * 0.45;
    painter.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < kSpokes; ++i) {
        // The spoke at the phase is brightest; the ones behind it fade.
        const int age = (kSpokes + phase_ - i) % kSpokes;
        QColor spoke = color_;
        // Alpha falls from 1.0 at age 0 to 0.3125 at age 11: with phase 3, spoke 4 has age (12 + 3
        // − 4) % 12 = 11.
        spoke.setAlphaF(1.0 - 0.75 * age / kSpokes);
        painter.setPen(QPen(spoke, std::max(2.0, side / 10), Qt::SolidLine, Qt::RoundCap));
        // Each spoke points up, from 45% of the radius to just inside the edge; the rotation after
        // it turns the next one 30 degrees clockwise.
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer + side / 20));
        painter.rotate(360.0 / kSpokes);
    }
}

/*
 * Each toast is a new widget on the key window, sized to its one-line label plus 10 pixels on each
 * side and centred there. showWithDuration chains ease-out steps on one ClockAnimation: scale
 * towards 0.5, then towards 1.2, each over the given duration. After kHoldMs a hide step on the
 * same clock scales back to 1 and fades the alpha to 0, then hides and deletes the widget. Since
 * the hide shares that clock, it cuts short any scale step still running.
 */
#include "kit/KLTipsView.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Font.h"
#include "platform/ui/TransformEffect.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

namespace {
constexpr int kPadding = 10;
constexpr qreal kCornerRadius = 3;
constexpr qreal kShrunkScale = 0.5;
constexpr qreal kPoppedScale = 1.2;

qint64 toMs(double seconds)
{
    // 0.4 seconds becomes 400 ms; llround rounds halves away from zero.
    return std::llround(seconds * 1000);
}
} // namespace

void KLTipsView::showTips(const QString& tips)
{
    showTips(tips, 0);
}

void KLTipsView::showTips(const QString& tips, double duration)
{
    Window* window = Window::keyWindow();
    if (!window) {
        Log::write(QStringLiteral("tips \"%1\" not shown: no window").arg(tips));
        return;
    }
    (new KLTipsView(tips, window))->showWithDuration(duration);
}

KLTipsView::KLTipsView(QWidget* parent)
    : QWidget(parent), effect_(new TransformEffect(this)), animation_(new ClockAnimation(this))
{
}

KLTipsView::KLTipsView(const QString& tips, QWidget* parent) : KLTipsView(parent)
{
    createTips(tips);
}

void KLTipsView::createTips(const QString& tips)
{
    // A second createTips reuses the label and only changes its text and size.
    if (!tipLabel_) {
        tipLabel_ = new QLabel(this);
        tipLabel_->setObjectName(QStringLiteral("tipLabel"));
        tipLabel_->setFont(Font::systemFontOfSize(15));
        QPalette palette = tipLabel_->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        tipLabel_->setPalette(palette);
    }
    tipLabel_->setText(tips);
    // One line, never wrapped or cut: a long text makes a box wider than the window.
    const QSize labelSize =
        tips.isEmpty() ? QSize(0, 0) : tipLabel_->fontMetrics().size(Qt::TextSingleLine, tips);
    resize(labelSize + QSize(2 * kPadding, 2 * kPadding));
    tipLabel_->setGeometry(QRect(QPoint(kPadding, kPadding), labelSize));
    if (const Window* window = Window::keyWindow()) {
        const QPointF centre = QRectF(window->rect()).center();
        // A 400 by 300 window has its centre at (200, 150), so a 120 by 40 box moves to (140,
        // 130).
        move(qRound(centre.x() - width() / 2.0), qRound(centre.y() - height() / 2.0));
    }
}

void KLTipsView::showWithDuration(double duration)
{
    Window* window = Window::keyWindow();
    if (!window)
        return;
    window->addOverlay(this, Window::OverlayPlacement::KeepGeometry);
    show();
    // A negative duration counts as zero.
    const qint64 durationMs = std::max<qint64>(0, toMs(duration));
    // With zero, both pop-up steps take 0 ms and the hide takes 400 ms.
    const qint64 hideMs = durationMs == 0 ? kDefaultHideMs : durationMs;
    animateScale(durationMs, kShrunkScale, [this, durationMs](bool finished) {
        // The pop to 1.2 follows only a shrink that completed, so a shrink cut short by the hide
        // starts nothing.
        if (finished)
            animateScale(durationMs, kPoppedScale);
    });
    // Counted from the call: a long pop-up is cut short by the hiding.
    MainQueue::after(kHoldMs, this, [this, hideMs] { hideAnimated(hideMs); });
}

void KLTipsView::animateScale(qint64 durationMs, qreal scale, std::function<void(bool)> completion)
{
    // Starting from the current scale makes each step continue where the previous one stopped.
    const qreal from = effect_->scale();
    animation_->start(
        durationMs, ClockAnimation::Curve::EaseOut,
        [this, from, scale](qreal progress) { effect_->setScale(from + (scale - from) * progress); },
        std::move(completion));
}

void KLTipsView::hideAnimated(qint64 durationMs)
{
    const qreal fromScale = effect_->scale();
    const qreal fromAlpha = effect_->alpha();
    animation_->start(
        durationMs, ClockAnimation::Curve::EaseOut,
        [this, fromScale, fromAlpha](qreal progress) {
            // From scale 1.2 and alpha 1, progress 0.5 gives scale 1.1 and alpha 0.5.
            effect_->setScale(fromScale + (1.0 - fromScale) * progress);
            effect_->setAlpha(fromAlpha * (1.0 - progress));
        },
        [this](bool finished) {
            // A stopped hide leaves the toast in place; only a completed one removes it.
            if (!finished)
                return;
            hide();
            deleteLater();
        });
}

qreal KLTipsView::transformScale() const
{
    return effect_->scale();
}

qreal KLTipsView::alpha() const
{
    return effect_->alpha();
}

QRectF KLTipsView::frame() const
{
    return TransformEffect::transformedRect(QRectF(geometry()), effect_->scale());
}

QList<KLTipsView*> KLTipsView::visibleTips(const QWidget* window)
{
    if (!window)
        window = Window::keyWindow();
    QList<KLTipsView*> shown;
    if (!window)
        return shown;
    for (QObject* child : window->children()) {
        auto* tips = qobject_cast<KLTipsView*>(child);
        // Toasts already hidden and waiting for deletion are left out.
        if (tips && tips->isVisible())
            shown.append(tips);
    }
    return shown;
}

void KLTipsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Drawn without a pen, so the box has no outline.
    painter.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
}

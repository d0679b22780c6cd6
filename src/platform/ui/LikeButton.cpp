/*
 * A tap flips the liked state and, when it turns liked, starts burst_, which drives showBurst with
 * a progress from 0 to 1 over kBurstMs. showBurst sets heartScale_ for the heart drawn here and
 * moves a LikeButtonBurst, made on first use as a sibling in the parent widget, around the button.
 * paintEvent scales the heart only while the burst runs, so stopping it shows the heart at full
 * size again.
 */
#include "platform/ui/LikeButton.h"

#include "platform/ui/ClockAnimation.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/LikeButtonBurst.h"

#include <QPainter>
#include <algorithm>

namespace {
// Only the size hint: paintEvent fills whatever size the button actually has.
const QSize kSize(17, 15);
// The heart is small while the ring opens and grows to its size as the sparks fly.
constexpr qreal kHeartFrom = 0.15;
// Progress below kHeartFrom clamps t to 0 and above kHeartTo to 1, so the heart grows only in
// between; progress 0.4 gives t = 0.25 / 0.5 = 0.5.
constexpr qreal kHeartTo = 0.65;
constexpr qreal kSmallestHeart = 0.2;
constexpr qreal kDisabledOpacity = 0.5;
} // namespace

// burst_ is a child of the button and goes with it.
LikeButton::LikeButton(QWidget* parent) : QAbstractButton(parent), burst_(new ClockAnimation(this))
{
    setObjectName(QStringLiteral("likeBtn"));
    setFocusPolicy(Qt::NoFocus);
    // QAbstractButton emits clicked only for an enabled button, which is why a disabled one takes
    // no taps.
    connect(this, &QAbstractButton::clicked, this, &LikeButton::tapped);
}

LikeButton::~LikeButton()
{
    // The burst view's parent is the button's parent, so it would outlive the button; if that
    // parent already deleted it, the QPointer is null.
    if (burstView_)
        burstView_->deleteLater();
}

void LikeButton::setLiked(bool liked)
{
    // Stops pending steps from rescaling the heart after the new state shows.
    burst_->stop();
    liked_ = liked;
    update();
}

bool LikeButton::isBursting() const
{
    return burst_->isRunning();
}

QSize LikeButton::sizeHint() const
{
    return kSize;
}

void LikeButton::tapped()
{
    if (tapBlocked_)
        return;
    // Flipped before the handler runs, so the handler sees the new state.
    liked_ = !liked_;
    if (liked_)
        startBurst();
    else
        burst_->stop();
    update();
    // The handler may set the heart back (or delete the row), so nothing of this runs after it.
    if (tapHandler_)
        tapHandler_(this);
}

void LikeButton::startBurst()
{
    burst_->start(
        kBurstMs, ClockAnimation::Curve::Linear, [this](qreal progress) { showBurst(progress); },
        [this](bool) { showBurst(1.0); });
    // Draws the first frame at once: small heart, burst view placed but still hidden at 0.
    showBurst(0.0);
}

void LikeButton::showBurst(qreal progress)
{
    const qreal t = std::clamp((progress - kHeartFrom) / (kHeartTo - kHeartFrom), 0.0, 1.0);
    heartScale_ =
        kSmallestHeart + (1.0 - kSmallestHeart) * ClockAnimation::eased(ClockAnimation::Curve::EaseOut, t);
    update();
    LikeButtonBurst* view = burstView();
    // No parent widget means no burst view; only the heart animates.
    if (!view)
        return;
    // geometry() is in parent coordinates, the same ones the burst view uses.
    view->placeAround(geometry());
    view->setProgress(progress);
    view->setVisible(progress > 0 && progress < 1);
    // Just below the button, so the heart is drawn over the ring.
    view->stackUnder(this);
}

LikeButtonBurst* LikeButton::burstView()
{
    if (!burstView_ && parentWidget())
        burstView_ = new LikeButtonBurst(parentWidget());
    return burstView_;
}

void LikeButton::paintEvent(QPaintEvent*)
{
    const QPixmap heart = ImageLibrary::named(liked_ ? QStringLiteral("favor1") : QStringLiteral("favor"));
    if (heart.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled())
        painter.setOpacity(kDisabledOpacity);
    // heartScale_ is not reset when the burst stops; it is simply ignored then.
    const qreal scale = isBursting() ? heartScale_ : 1.0;
    QRectF target(QPointF(), QSizeF(size()) * scale);
    target.moveCenter(QRectF(rect()).center());
    painter.drawPixmap(target, heart, QRectF(heart.rect()));
}

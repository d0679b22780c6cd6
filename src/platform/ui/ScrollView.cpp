#include "platform/ui/ScrollView.h"

#include "platform/foundation/Clock.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/OffScreenPause.h"
#include "platform/ui/PressCancel.h"
#include "platform/ui/ScrollIndicator.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// Points per millisecond above which a release pages on in the finger's direction.
constexpr qreal kFlickVelocity = 0.3;
// How far a released drag glides on: the finger's speed times this.
constexpr qreal kMomentumMs = 250;
// A finger that rested this long before lifting has no speed left.
constexpr qint64 kStillFingerMs = 100;
constexpr qreal kWheelStep = 40;
constexpr qreal kIndicatorThickness = 2.5;
constexpr qreal kIndicatorInset = 2.5;
constexpr qreal kIndicatorMinLength = 36;

// The scroll view that owns the finger, so that nested ones (a banner inside a list) never both move.
QPointer<ScrollView>& activeDrag()
{
    static QPointer<ScrollView> owner;
    return owner;
}

// Set while a drag takes the press from a child, so that the release it sends passes every filter.
bool& takingPress()
{
    static bool taking = false;
    return taking;
}

qreal limited(qreal value, qreal minimum, qreal maximum)
{
    return std::clamp(value, minimum, std::max(minimum, maximum));
}

// Where an indicator starts along its axis and how long it is.
std::pair<qreal, qreal> indicatorSpan(qreal visible, qreal content, qreal offset)
{
    const qreal track = visible - 2 * kIndicatorInset;
    // A content no longer than the frame (it shrank while the bar showed) has a full bar at rest.
    if (content <= visible)
        return {kIndicatorInset, track};
    const qreal length = std::clamp(visible * visible / content, kIndicatorMinLength, track);
    const qreal progress = std::clamp(offset / (content - visible), 0.0, 1.0);
    return {kIndicatorInset + (track - length) * progress, length};
}
} // namespace

ScrollView::ScrollView(QWidget* parent)
    : QWidget(parent), contentView_(new QWidget(this)),
      horizontalIndicator_(new ScrollIndicator(contentView_)),
      verticalIndicator_(new ScrollIndicator(contentView_)), settle_(new ClockAnimation(this))
{
    // A list out of sight settles when it shows again, where it stopped.
    OffScreenPause::follow(settle_);
    setObjectName(QStringLiteral("scrollView"));
    contentView_->setObjectName(QStringLiteral("contentView"));
    watch(this);
    layoutContent();
}

void ScrollView::setContentSize(QSize size)
{
    if (size == contentSize_)
        return;
    contentSize_ = size;
    layoutContent();
    Q_EMIT contentSizeChanged();
}

void ScrollView::setContentInset(const QMargins& inset)
{
    contentInset_ = inset;
    layoutContent();
}

void ScrollView::setContentOffset(QPoint offset, bool animated)
{
    if (animated) {
        animateContentOffset(offset, ClockAnimation::kFrameMs);
        return;
    }
    settle_->stop();
    setOffset(offset);
}

void ScrollView::animateContentOffset(QPoint offset, qint64 frameMs)
{
    settleTo(offset, Settle::Animation, frameMs);
}

QPoint ScrollView::maximumContentOffset() const
{
    const QPoint min = minimumContentOffset();
    return {std::max(min.x(), contentSize_.width() + contentInset_.right() - width()),
            std::max(min.y(), contentSize_.height() + contentInset_.bottom() - height())};
}

void ScrollView::scrollRectToVisible(const QRect& rect, bool animated)
{
    const auto axis = [](qreal offset, qreal visible, qreal start, qreal length, qreal minimum,
                         qreal maximum) {
        if (start + length > offset + visible)
            offset = start + length - visible;
        if (start < offset)
            offset = start;
        return limited(offset, minimum, maximum);
    };
    const QPoint min = minimumContentOffset();
    const QPoint max = maximumContentOffset();
    const QPointF target(axis(offset_.x(), width(), rect.x(), rect.width(), min.x(), max.x()),
                         axis(offset_.y(), height(), rect.y(), rect.height(), min.y(), max.y()));
    if (target != offset_)
        setContentOffset(target.toPoint(), animated);
}

void ScrollView::setShowsHorizontalScrollIndicator(bool shows)
{
    showsHorizontalIndicator_ = shows;
    if (isShowingScrollIndicators())
        showIndicators();
}

void ScrollView::setShowsVerticalScrollIndicator(bool shows)
{
    showsVerticalIndicator_ = shows;
    if (isShowingScrollIndicators())
        showIndicators();
}

void ScrollView::setBackgroundColor(const QColor& color)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    // Opaque content lets Qt move what stays in view as pixels and draw only what comes into view; a
    // see-through colour stays the scroll view's alone, or it would be laid on twice.
    contentView_->setAutoFillBackground(color.alpha() == 255);
    contentView_->setPalette(colours);
}

bool ScrollView::isShowingScrollIndicators() const
{
    return !horizontalIndicator_->isHidden() || !verticalIndicator_->isHidden();
}

bool ScrollView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        watch(static_cast<QChildEvent*>(event)->child());
        if (watched == contentView_)
            raiseOverlays();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (!takingPress() && watched->isWidgetType())
            return handleMouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Every widget inside gets the filter, so that a drag starting on any of them reaches this view.
void ScrollView::watch(QObject* object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watch(child);
}

bool ScrollView::isMine(const QObject* object) const
{
    if (object == this)
        return true;
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(object);
    return isAncestorOf(widget) && !isFloating(widget);
}

bool ScrollView::isFloating(const QWidget* widget) const
{
    for (; widget && widget != contentView_; widget = widget->parentWidget()) {
        for (const Floating& floating : floating_) {
            if (floating.view == widget)
                return true;
        }
    }
    return false;
}

void ScrollView::floatOverContent(QWidget* view, QPoint position)
{
    // As a child would, it shows with the content unless it was hidden.
    const bool hidden = view->testAttribute(Qt::WA_WState_ExplicitShowHide) && view->isHidden();
    floating_.removeIf([view](const Floating& floating) { return !floating.view || floating.view == view; });
    floating_.append({view, position});
    if (view->parentWidget() != contentView_)
        view->setParent(contentView_);
    view->setVisible(!hidden);
    placeFloatingViews();
    raiseOverlays();
}

// Floating views above the cells, the indicators above all.
void ScrollView::raiseOverlays()
{
    for (const Floating& floating : std::as_const(floating_)) {
        if (floating.view)
            floating.view->raise();
    }
    horizontalIndicator_->raise();
    verticalIndicator_->raise();
}

// An event that a widget ignores travels up through its parents, so each one can arrive here more
// than once; every step below gives the same answer when it does.
bool ScrollView::handleMouse(QWidget* watched, QMouseEvent* event)
{
    if (!isMine(watched))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton)
            press(watched, event);
        return false;
    case QEvent::MouseMove:
        return (event->buttons() & Qt::LeftButton) && move(event);
    default:
        return event->button() == Qt::LeftButton && release();
    }
}

void ScrollView::press(QWidget* watched, const QMouseEvent* event)
{
    if (touch_.tracking && touch_.timestamp == event->timestamp())
        return;
    // A drag whose release never came (its widget went away) ends before the next one.
    if (dragging_)
        endDrag();
    touch_ = Touch{};
    if (!scrollEnabled_)
        return;
    // A finger stops the content where it is.
    touch_.stoppedSettling = settle_->isRunning();
    settle_->stop();
    touch_.tracking = true;
    touch_.timestamp = event->timestamp();
    touch_.startGlobal = touch_.lastGlobal = event->globalPosition();
    touch_.lastMs = Clock::current().nowMs();
    touch_.startOffset = offset_;
    touch_.target = watched;
}

bool ScrollView::move(const QMouseEvent* event)
{
    if (!touch_.tracking)
        return false;
    const QPointF travel = event->globalPosition() - touch_.startGlobal;
    if (!dragging_) {
        if (std::max(std::abs(travel.x()), std::abs(travel.y())) < kDragThreshold)
            return false;
        if (!startsDrag(travel)) {
            touch_.tracking = false;
            return false;
        }
        beginDrag();
    }
    trackVelocity(event->globalPosition());
    setOffset(draggedOffset(travel));
    return true;
}

bool ScrollView::release()
{
    const bool wasDragging = dragging_;
    const bool wasTracking = touch_.tracking;
    touch_.tracking = false;
    if (wasDragging)
        endDrag();
    else if (wasTracking && touch_.stoppedSettling && restingOffset() != offset_)
        settleTo(restingOffset(), Settle::Deceleration);
    return wasDragging;
}

// The finger must travel mainly along an axis this view scrolls, and no other view may own it.
bool ScrollView::startsDrag(QPointF travel) const
{
    if (activeDrag() && activeDrag() != this)
        return false;
    return std::abs(travel.x()) > std::abs(travel.y()) ? canScrollHorizontally() : dragsVertically();
}

void ScrollView::beginDrag()
{
    dragging_ = true;
    activeDrag() = this;
    cancelTargetPress();
    showIndicators();
    Q_EMIT willBeginDragging();
}

// As UIKit does once a scroll view starts dragging: the pressed widget under the finger lets go.
void ScrollView::cancelTargetPress()
{
    QWidget* target = touch_.target;
    if (!target || target == this || target == contentView_)
        return;
    takingPress() = true;
    PressCancel::send(target);
    takingPress() = false;
}

void ScrollView::trackVelocity(QPointF global)
{
    const qint64 now = Clock::current().nowMs();
    const qint64 elapsed = now - touch_.lastMs;
    if (elapsed <= 0)
        return;
    touch_.velocity = (touch_.lastGlobal - global) / qreal(elapsed);
    touch_.lastGlobal = global;
    touch_.lastMs = now;
}

void ScrollView::endDrag()
{
    dragging_ = false;
    if (activeDrag() == this)
        activeDrag() = nullptr;
    if (Clock::current().nowMs() - touch_.lastMs > kStillFingerMs)
        touch_.velocity = {};
    Q_EMIT didEndDragging(restingOffset() != offset_);
    // Computed again: a handler may have changed the insets (a refresh header holding itself in view).
    const QPointF target = restingOffset();
    if (target != offset_)
        settleTo(target, Settle::Deceleration);
    else
        hideIndicators();
}

bool ScrollView::canScrollHorizontally() const
{
    return contentSize_.width() + contentInset_.left() + contentInset_.right() > width();
}

bool ScrollView::canScrollVertically() const
{
    return contentSize_.height() + contentInset_.top() + contentInset_.bottom() > height();
}

// Only the indicators of the axes that scroll.
void ScrollView::showIndicators()
{
    horizontalIndicator_->setVisible(showsHorizontalIndicator_ && canScrollHorizontally());
    verticalIndicator_->setVisible(showsVerticalIndicator_ && canScrollVertically());
    placeIndicators();
}

bool ScrollView::dragsVertically() const
{
    return canScrollVertically() || (alwaysBounceVertical_ && bounces_);
}

QPointF ScrollView::draggedOffset(QPointF travel) const
{
    const QPoint min = minimumContentOffset();
    const QPoint max = maximumContentOffset();
    QPointF offset = touch_.startOffset;
    if (canScrollHorizontally())
        offset.setX(rubberBand(touch_.startOffset.x() - travel.x(), min.x(), max.x()));
    if (dragsVertically())
        offset.setY(rubberBand(touch_.startOffset.y() - travel.y(), min.y(), max.y()));
    return offset;
}

// Past an edge the content follows the finger at half its pace, or not at all without bounce.
qreal ScrollView::rubberBand(qreal offset, qreal minimum, qreal maximum) const
{
    if (!bounces_)
        return limited(offset, minimum, maximum);
    if (offset < minimum)
        return minimum + (offset - minimum) / 2;
    if (offset > maximum)
        return maximum + (offset - maximum) / 2;
    return offset;
}

QPointF ScrollView::restingOffset() const
{
    return pagingEnabled_ ? pagedOffset() : clampedOffset(offset_ + touch_.velocity * kMomentumMs);
}

// The nearest page, or with a flick the page next to the one the drag started on.
QPointF ScrollView::pagedOffset() const
{
    const auto axis = [](qreal offset, qreal start, qreal velocity, qreal page, qreal minimum,
                         qreal maximum) {
        qreal index = std::round(offset / page);
        if (std::abs(velocity) > kFlickVelocity)
            index = std::round(start / page) + (velocity > 0 ? 1 : -1);
        return limited(index * page, minimum, maximum);
    };
    const QPoint min = minimumContentOffset();
    const QPoint max = maximumContentOffset();
    QPointF offset = offset_;
    if (canScrollHorizontally())
        offset.setX(
            axis(offset_.x(), touch_.startOffset.x(), touch_.velocity.x(), width(), min.x(), max.x()));
    if (canScrollVertically())
        offset.setY(
            axis(offset_.y(), touch_.startOffset.y(), touch_.velocity.y(), height(), min.y(), max.y()));
    return offset;
}

// Within the content and its insets along the axes this view scrolls; the others keep the current offset.
QPointF ScrollView::clampedOffset(QPointF offset) const
{
    const QPoint min = minimumContentOffset();
    const QPoint max = maximumContentOffset();
    return {canScrollHorizontally() ? limited(offset.x(), min.x(), max.x()) : offset_.x(),
            dragsVertically() ? limited(offset.y(), min.y(), max.y()) : offset_.y()};
}

void ScrollView::settleTo(QPointF target, Settle kind, qint64 frameMs)
{
    settle_->stop();
    settle_->setFrameIntervalMs(frameMs);
    const QPointF from = offset_;
    decelerating_ = kind == Settle::Deceleration;
    showIndicators();
    settle_->start(
        settleDurationMs_, ClockAnimation::Curve::EaseOut,
        [this, from, target](qreal progress) { setOffset(from + (target - from) * progress); },
        [this, kind](bool finished) { finishSettling(kind, finished); });
}

void ScrollView::finishSettling(Settle kind, bool finished)
{
    decelerating_ = false;
    if (!dragging_)
        hideIndicators();
    if (!finished)
        return;
    if (kind == Settle::Deceleration)
        Q_EMIT didEndDecelerating();
    else
        Q_EMIT didEndScrollingAnimation();
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    if (!scrollEnabled_ || dragging_) {
        event->ignore();
        return;
    }
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 120.0 * kWheelStep
                                                 : QPointF(event->pixelDelta());
    // A plain wheel turns a view that only scrolls sideways.
    if (!canScrollVertically() && delta.x() == 0)
        delta = QPointF(delta.y(), 0);
    const QPointF before = offset_;
    if (pagingEnabled_)
        scrollPage(delta.x() + delta.y() > 0 ? -1 : 1);
    else
        scrollBy(-delta);
    // At an edge the wheel goes on to the view around this one.
    event->setAccepted(offset_ != before || settle_->isRunning());
}

void ScrollView::scrollBy(QPointF delta)
{
    settle_->stop();
    setOffset(clampedOffset(offset_ + delta));
}

// One page per turn of the wheel, however many notches it sends while the page moves.
void ScrollView::scrollPage(int direction)
{
    if (settle_->isRunning())
        return;
    const QPointF pages(std::round(offset_.x() / std::max(1, width())),
                        std::round(offset_.y() / std::max(1, height())));
    const QPointF step = canScrollHorizontally() ? QPointF(direction, 0) : QPointF(0, direction);
    const QPointF target =
        clampedOffset(QPointF((pages.x() + step.x()) * width(), (pages.y() + step.y()) * height()));
    if (target != offset_)
        settleTo(target, Settle::Deceleration);
}

void ScrollView::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that a press on the bare content stays with this view.
    event->accept();
}

void ScrollView::setOffset(QPointF offset)
{
    if (offset == offset_)
        return;
    offset_ = offset;
    layoutContent();
    Q_EMIT didScroll();
}

void ScrollView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

// The content view reaches down over the bottom inset and a frame beyond it, so that what lies in the
// inset (the load-more footer) or floats over the content shows wherever a bounce takes the offset. Its
// size changes only with the content's. Its width stays the content's, which its children lay out by.
void ScrollView::layoutContent()
{
    const QSize reach(std::max(contentSize_.width(), width()),
                      std::max(contentSize_.height() + contentInset_.bottom(), height()) + height());
    contentView_->setGeometry(QRect(-offset_.toPoint(), reach));
    placeFloatingViews();
    placeIndicators();
}

void ScrollView::placeFloatingViews()
{
    for (const Floating& floating : std::as_const(floating_)) {
        if (floating.view)
            floating.view->move(floating.position + offset_.toPoint());
    }
}

// The bars at their places in the frame, in the content's coordinates.
void ScrollView::placeIndicators()
{
    const QPointF origin = offset_.toPoint();
    if (!horizontalIndicator_->isHidden()) {
        const auto [start, length] = indicatorSpan(width(), contentSize_.width(), offset_.x());
        horizontalIndicator_->setBar(
            QRectF(start, height() - kIndicatorInset - kIndicatorThickness, length, kIndicatorThickness)
                .translated(origin));
    }
    if (!verticalIndicator_->isHidden()) {
        const auto [start, length] = indicatorSpan(height(), contentSize_.height(), offset_.y());
        verticalIndicator_->setBar(
            QRectF(width() - kIndicatorInset - kIndicatorThickness, start, kIndicatorThickness, length)
                .translated(origin));
    }
}

void ScrollView::hideIndicators()
{
    horizontalIndicator_->hide();
    verticalIndicator_->hide();
}

/*
 * Moves a front and a back widget, and any riders carried with them, by a progress from 0 to 1
 * away from their recorded rest positions. At progress 1 the front is at rest; at progress 0 it is
 * a full width or height off. For a right-edge slide, a shadow strip follows the front's left
 * edge. animateTo and follow add the slide to a shared list of slides under way, and tasks given
 * to whenStill wait until that list is empty. Interaction is blocked only while animateTo runs.
 * restore and the destructor put riders back and remove the shadow.
 */
#include "platform/ui/SlideTransition.h"

#include "platform/foundation/Guarded.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/InteractionBlocker.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int kShadowWidth = 12;

// Holds the slides animating or following a finger. Its QPointer entries let finishMoving skip a
// slide deleted in the meantime.
QList<QPointer<SlideTransition>>& underWay()
{
    static QList<QPointer<SlideTransition>> slides;
    return slides;
}

// Tasks waiting for the list of slides under way to empty. leaveUnderWay drains them.
QList<std::function<void()>>& waitingForStillness()
{
    static QList<std::function<void()>> tasks;
    return tasks;
}

// A strip that darkens towards the front view's edge; drawn once, stretched to the view's height.
QPixmap shadowStrip()
{
    // One pixel of height is enough: the label scales it to the front's height in placeShadow.
    QPixmap strip(kShadowWidth, 1);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    QLinearGradient gradient(0, 0, kShadowWidth, 0);
    gradient.setColorAt(0, QColor(0, 0, 0, 0));
    gradient.setColorAt(1, QColor(0, 0, 0, 46));
    painter.fillRect(strip.rect(), gradient);
    return strip;
}
} // namespace

SlideTransition::SlideTransition(QWidget* front, QWidget* back, Edge edge, QObject* parent)
    : QObject(parent), front_(front), back_(back), edge_(edge), animation_(new ClockAnimation(this))
{
    // Offsets are always added to these rest positions. A widget that must rest somewhere else
    // mid-slide goes through setRestPosition.
    for (QWidget* view : {front, back}) {
        if (view)
            rest_.insert(view, view->pos());
    }
    // Only siblings can be restacked this way. The back goes under the front so the front covers
    // it as it slides.
    if (front && back && front->parentWidget() == back->parentWidget())
        back->stackUnder(front);
    // The shadow is a sibling stacked just under the front, so it shows on the back view along the
    // front's left edge.
    if (front && front->parentWidget() && edge == Edge::Right) {
        shadow_ = new QLabel(front->parentWidget());
        shadow_->setAttribute(Qt::WA_TransparentForMouseEvents);
        shadow_->setScaledContents(true);
        shadow_->setPixmap(shadowStrip());
        shadow_->stackUnder(front);
        shadow_->show();
    }
}

SlideTransition::~SlideTransition()
{
    // Leaving the list lets waiting tasks go ahead. Putting riders back deletes the picture labels
    // this slide owns.
    leaveUnderWay();
    block(false);
    delete shadow_;
    putCarriedBack();
}

void SlideTransition::setProgress(qreal progress)
{
    // Clamped, so 1.3 draws as 1.0 with the front at rest.
    progress_ = std::clamp<qreal>(progress, 0.0, 1.0);
    place();
}

QPoint SlideTransition::offsetOf(const QWidget* view, bool front) const
{
    // A widget without a parent is measured against itself.
    const QWidget* area = view->parentWidget() ? view->parentWidget() : view;
    if (edge_ == Edge::Bottom)
        return front ? QPoint(0, qRound(area->height() * (1.0 - progress_))) : QPoint();
    const qreal width = area->width();
    // With a width of 400 and progress 0.25, the front sits 300 right of rest, and the back sits
    // kDrift × 100 left of its rest.
    return {qRound(front ? width * (1.0 - progress_) : -kDrift * width * progress_), 0};
}

void SlideTransition::place()
{
    for (QWidget* view : {front_.data(), back_.data()}) {
        if (view)
            view->move(rest_.value(view) + offsetOf(view, view == front_));
    }
    for (const Carried& carried : std::as_const(carried_)) {
        // Each rider takes the offset of the view it travels with.
        if (carried.rider)
            carried.rider->move(rest_.value(carried.rider) + offsetOf(carried.rider, carried.withFront));
    }
    placeShadow();
}

void SlideTransition::placeShadow()
{
    if (!shadow_ || !front_)
        return;
    const QRect frame = front_->geometry();
    // The strip sits just left of the front's frame and is as tall as it.
    shadow_->setGeometry(frame.left() - kShadowWidth, frame.top(), kShadowWidth, frame.height());
}

void SlideTransition::animateTo(qreal target, std::function<void()> done)
{
    // done_ is replaced below, so an earlier completion that had not run yet is dropped.
    animation_->stop();
    following_ = false;
    target_ = std::clamp<qreal>(target, 0.0, 1.0);
    done_ = std::move(done);
    if (!underWay().contains(this))
        underWay().append(this);
    // Interaction stays blocked until settle, release or destruction.
    block(true);
    const qreal from = progress_;
    // Duration scales with the distance left: going from 0.4 to 1.0 takes 60% of kDurationMs.
    const auto durationMs = static_cast<qint64>(std::lround(double(kDurationMs) * std::abs(target_ - from)));
    animation_->start(
        durationMs, ClockAnimation::Curve::EaseOut,
        [this, from](qreal eased) { setProgress(from + (target_ - from) * eased); },
        [this](bool finished) {
            // A run that did not finish leaves completion to the call that stopped it.
            if (finished)
                settle();
        });
}

bool SlideTransition::isAnimating() const
{
    return animation_->isRunning();
}

void SlideTransition::follow(std::function<void()> interrupted)
{
    animation_->stop();
    block(false);
    // Input must keep reaching the finger, so nothing is blocked. Setting the target to the
    // current progress makes finish() leave the views where they are and call interrupted.
    following_ = true;
    target_ = progress_;
    done_ = std::move(interrupted);
    if (!underWay().contains(this))
        underWay().append(this);
}

void SlideTransition::finish()
{
    // A slide that is not under way does nothing, so its completion cannot run twice.
    if (!underWay().contains(this))
        return;
    animation_->stop();
    // Jumps straight to the target, for when finishMoving needs the views in their final place
    // now.
    setProgress(target_);
    settle();
}

void SlideTransition::release()
{
    // Abandons the slide without running completion; the views stay where they are.
    animation_->stop();
    leaveUnderWay();
    block(false);
    following_ = false;
    done_ = {};
}

// The completion comes last: it may delete this slide.
void SlideTransition::settle()
{
    leaveUnderWay();
    block(false);
    following_ = false;
    // done_ is moved into a local first, so done() may delete the slide without the call relying
    // on its members.
    std::function<void()> done = std::move(done_);
    done_ = {};
    if (done)
        done();
}

void SlideTransition::carryWithBack(QWidget* rider)
{
    carry(rider, false, false);
}

void SlideTransition::carryWithFront(QWidget* rider)
{
    carry(rider, true, false);
}

void SlideTransition::carryWithBack(const QPixmap& picture, QPoint place)
{
    const QWidget* rider = back_.data();
    // The picture's label must be a sibling of the back view, because carry only accepts siblings
    // of the view carried with.
    if (!rider || !rider->parentWidget())
        return;
    auto* label = new QLabel(rider->parentWidget());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setPixmap(picture);
    // deviceIndependentSize gives a high-DPI picture its logical size.
    label->setGeometry(QRect(place, picture.deviceIndependentSize().toSize()));
    label->show();
    // Marked as owned, so putCarriedBack deletes the label instead of moving it.
    carry(label, false, true);
}

void SlideTransition::carry(QWidget* rider, bool withFront, bool owned)
{
    const QWidget* view = withFront ? front_.data() : back_.data();
    // Non-siblings and riders already carried are ignored, so each rider appears once in carried_.
    if (!rider || !view || rider->parentWidget() != view->parentWidget() || carries(rider))
        return;
    rest_.insert(rider, rider->pos());
    // Riders of the front go on top. Riders of the back go under the shadow, or under the front,
    // so the front still covers them.
    if (withFront)
        rider->raise();
    else if (QWidget* above = shadow_ ? static_cast<QWidget*>(shadow_) : front_.data())
        rider->stackUnder(above);
    // The rider is placed for the current progress at once, so it does not jump on the next frame.
    rider->move(rest_.value(rider) + offsetOf(rider, withFront));
    carried_.append({rider, withFront, owned});
}

bool SlideTransition::carries(const QWidget* rider) const
{
    return rider && std::any_of(carried_.cbegin(), carried_.cend(),
                                [rider](const Carried& carried) { return carried.rider == rider; });
}

void SlideTransition::putCarriedBack()
{
    for (const Carried& carried : std::as_const(carried_)) {
        QWidget* rider = carried.rider;
        if (!rider)
            continue;
        // take also drops the rider's rest entry.
        const QPoint rest = rest_.take(rider);
        if (carried.owned)
            delete rider;
        else
            rider->move(rest);
    }
    carried_.clear();
}

bool SlideTransition::moves(const QWidget* view) const
{
    return view && (view == front_ || view == back_);
}

bool SlideTransition::movesWithin(const QWidget* view) const
{
    // True when the given view is, or contains, the front or the back, such as a parent whose
    // children are sliding.
    const auto within = [view](const QWidget* moved) {
        return moved && (moved == view || view->isAncestorOf(moved));
    };
    return view && (within(front_) || within(back_));
}

void SlideTransition::setRestPosition(QWidget* view, QPoint position)
{
    if (!moves(view))
        return;
    rest_.insert(view, position);
    // The view moves at once to its new rest plus the current offset, and the shadow follows it.
    view->move(position + offsetOf(view, view == front_));
    placeShadow();
}

void SlideTransition::restore()
{
    for (QWidget* view : {front_.data(), back_.data()}) {
        if (view)
            view->move(rest_.value(view));
    }
    delete shadow_;
    putCarriedBack();
}

void SlideTransition::block(bool blocking)
{
    // Repeated calls with the same value do nothing, so each slide pairs begin and end once.
    if (blocking == blocking_)
        return;
    blocking_ = blocking;
    if (blocking)
        InteractionBlocker::begin();
    else
        InteractionBlocker::end();
}

void SlideTransition::run(QWidget* front, QWidget* back, Edge edge, qreal to, QObject* parent,
                          std::function<void()> done)
{
    // The slide owns itself: its completion restores the widgets and schedules its deletion before
    // calling done.
    auto* slide = new SlideTransition(front, back, edge, parent);
    // It starts at the opposite end: a target of 1 slides the front in from 0, and a target of 0
    // slides it out from 1.
    slide->setProgress(1.0 - to);
    slide->animateTo(to, [slide, done = std::move(done)] {
        slide->restore();
        slide->deleteLater();
        if (done)
            done();
    });
}

void SlideTransition::whenStill(const QObject* context, std::function<void()> task)
{
    runWhenStill(guarded(context, std::move(task)));
}

void SlideTransition::runWhenStill(std::function<void()> task)
{
    // With nothing under way, the task runs at once, inside this call.
    if (underWay().isEmpty())
        task();
    else
        waitingForStillness().append(std::move(task));
}

// The waiting tasks run after the slide's completion, which may start another slide for them to wait for.
void SlideTransition::leaveUnderWay()
{
    underWay().removeAll(this);
    if (!underWay().isEmpty() || waitingForStillness().isEmpty())
        return;
    MainQueue::async(QCoreApplication::instance(), [] {
        // std::exchange empties the list before any task runs, so each task checks again. A slide
        // started in the meantime sends it back to wait.
        for (std::function<void()>& task : std::exchange(waitingForStillness(), {}))
            runWhenStill(std::move(task));
    });
}

void SlideTransition::finishMoving(const QList<const QWidget*>& views)
{
    // The list is copied because finish() runs completions that can add slides to, or remove them
    // from, the list during the loop.
    const QList<QPointer<SlideTransition>> slides = underWay();
    for (const QPointer<SlideTransition>& slide : slides) {
        if (slide && std::any_of(views.cbegin(), views.cend(),
                                 [&slide](const QWidget* view) { return slide->movesWithin(view); }))
            slide->finish();
    }
}

/*
 * Positions views relative to one another, rounds their corners through ViewLayer, clears out
 * subviews and runs slide and shake animations. Cross-view placement maps points through global
 * coordinates, so the two views may sit under different superviews. Every placement ends in the
 * frame setters, which round to whole points. Each animation is a ClockAnimation child of the
 * view, found again by object name, so repeated calls reuse one shake and one slide per view.
 */
#include "kit/UIViewKRLayout.h"

#include "kit/ViewLayer.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Window.h"

#include <QWidget>
#include <array>

namespace UIView {

namespace {
const QString kShakeName = QStringLiteral("ViewShake");
const QString kSlideName = QStringLiteral("SubviewSlide");

// The shake's horizontal offsets, reached at 0.1, 0.2 ... 1.0 of its time.
constexpr std::array<qreal, 10> kShakeOffsets{0, -5, 5, 0, -5, 5, 0, -5, 5, 0};

// Interpolates between the keyframes, with keyframe i falling at progress (i+1)/10; before 0.1 the
// offset is 0. Progress 0.15 gives position 0.5, halfway from 0 to -5, so -2.5. Progress 0.25 lies
// halfway from -5 to 5, so 0. Progress 1.0 gives index 9 and the last offset.
qreal shakeOffset(qreal progress)
{
    const qreal position = progress * 10 - 1;
    if (position <= 0)
        return kShakeOffsets.front();
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= kShakeOffsets.size())
        return kShakeOffsets.back();
    const qreal fraction = position - index;
    return kShakeOffsets[index] + (kShakeOffsets[index + 1] - kShakeOffsets[index]) * fraction;
}

// A view's own animation of that name, made on first use.
ClockAnimation* animationOf(QWidget* view, const QString& name)
{
    auto* animation = view->findChild<ClockAnimation*>(name, Qt::FindDirectChildrenOnly);
    if (!animation) {
        animation = new ClockAnimation(view);
        animation->setObjectName(name);
    }
    return animation;
}

QList<QWidget*> subviews(const QWidget* view)
{
    return view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Moves every subview but the fixed one from its place by `from` towards `to`, as the slide goes on.
void slideSubviews(QWidget* view, QPoint from, QPoint to)
{
    // QPointer lets a subview deleted mid-slide be skipped.
    QList<std::pair<QPointer<QWidget>, QPoint>> moving;
    for (QWidget* subview : subviews(view)) {
        // A subview without the property reads 0, so it slides.
        if (subview->property("tag").toInt() != kFixedSubviewTag)
            moving.append({subview, subview->pos()});
    }
    const auto place = [moving, from, to](qreal progress) {
        const QPoint shift = from + (to - from) * progress;
        for (const auto& [subview, start] : moving) {
            if (subview)
                subview->move(start + shift);
        }
    };
    // Puts the subviews at the start offset at once, so the drop of kr_showSubView shows before
    // the first tick.
    place(0);
    animationOf(view, kSlideName)->start(kSlideMs, ClockAnimation::Curve::EaseOut, place);
}

// A point of the other view's frame (in its superview's coordinates) in the coordinates of the view's
// superview.
QPointF inSuperviewOf(const QWidget* view, const QWidget* other, QPointF point)
{
    // A view without a superview stands in for its own coordinate space.
    const QWidget* from = other->parentWidget() ? other->parentWidget() : other;
    const QPointF global = from->mapToGlobal(point);
    const QWidget* to = view->parentWidget() ? view->parentWidget() : view;
    return to->mapFromGlobal(global);
}

QPointF originInSuperviewOf(const QWidget* view, const QWidget* other)
{
    return inSuperviewOf(view, other, other->pos());
}

QPointF centreInSuperviewOf(const QWidget* view, const QWidget* other)
{
    return inSuperviewOf(view, other, QPointF(centerX(other), centerY(other)));
}

QSize superviewSize(const QWidget* view)
{
    return view->parentWidget() ? view->parentWidget()->size() : QSize(0, 0);
}
} // namespace

qreal cornerRadius(const QWidget* view)
{
    const ViewLayer* layer = ViewLayer::find(view);
    return layer ? layer->cornerRadius() : 0;
}

void setCornerRadius(QWidget* view, qreal radius)
{
    if (ViewLayer* layer = ViewLayer::of(view))
        layer->setCornerRadius(radius);
}

QWidget* topSuperView(QWidget* view)
{
    QWidget* top = view;
    while (top->parentWidget())
        top = top->parentWidget();
    return top;
}

void kr_widthEqualToView(QWidget* view, const QWidget* other)
{
    setWidth(view, width(other));
}

void kr_heightEqualToView(QWidget* view, const QWidget* other)
{
    setHeight(view, height(other));
}

void kr_sizeEqualToView(QWidget* view, const QWidget* other)
{
    setSize(view, size(other));
}

void kr_centerXEqualToView(QWidget* view, const QWidget* other)
{
    setCenterX(view, centreInSuperviewOf(view, other).x());
}

void kr_centerYEqualToView(QWidget* view, const QWidget* other)
{
    setCenterY(view, centreInSuperviewOf(view, other).y());
}

void kr_top(QWidget* view, qreal distance, const QWidget* other)
{
    // An other view at y 100, 40 high, with a distance of 10 puts the top at 150.
    setTop(view, originInSuperviewOf(view, other).y() + distance + height(other));
}

void kr_bottom(QWidget* view, qreal distance, const QWidget* other)
{
    // An other view at y 100 and a view 30 high with a distance of 10 put the top at 60 and the
    // bottom at 90.
    setTop(view, originInSuperviewOf(view, other).y() - distance - height(view));
}

void kr_left(QWidget* view, qreal distance, const QWidget* other)
{
    // Uses the view's own width, so its right edge lands the distance left of the other's left
    // edge.
    setLeft(view, originInSuperviewOf(view, other).x() - distance - width(view));
}

void kr_right(QWidget* view, qreal distance, const QWidget* other)
{
    setLeft(view, originInSuperviewOf(view, other).x() + distance + width(other));
}

void kr_fillWidth(QWidget* view)
{
    // Without a superview, the width becomes 0.
    view->setGeometry(0, view->y(), superviewSize(view).width(), view->height());
}

void kr_fillHeight(QWidget* view)
{
    view->setGeometry(view->x(), 0, view->width(), superviewSize(view).height());
}

void kr_fill(QWidget* view)
{
    view->setGeometry(QRect(QPoint(), superviewSize(view)));
}

void kr_removeAllSubviews(QWidget* view)
{
    // Re-queries after each removal, since unparenting takes the widget out of the children list.
    // The last child is the one stacked on top.
    for (QList<QWidget*> remaining = subviews(view); !remaining.isEmpty(); remaining = subviews(view)) {
        QWidget* last = remaining.last();
        last->hide();
        last->setParent(nullptr);
        last->deleteLater();
    }
}

void kr_hideSubView(QWidget* view)
{
    slideSubviews(view, QPoint(), QPoint(Window::screenSize().width(), 0));
}

void kr_showSubView(QWidget* view)
{
    slideSubviews(view, QPoint(0, Window::screenSize().height()), QPoint());
}

void kr_shake(QWidget* view)
{
    ClockAnimation* shake = animationOf(view, kShakeName);
    // Stopping puts the view back where the shake found it.
    shake->stop();
    // Taken after stop, so an interrupted shake restarts from the place it began, not from an
    // offset.
    const QPoint rest = view->pos();
    shake->start(
        kShakeMs, ClockAnimation::Curve::Linear,
        [view, rest](qreal progress) { view->move(rest + QPoint(qRound(shakeOffset(progress)), 0)); },
        [view, rest](bool) { view->move(rest); });
}

} // namespace UIView

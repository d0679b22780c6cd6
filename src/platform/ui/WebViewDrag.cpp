#include "platform/ui/WebViewDrag.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr qreal kPixelsPerLine = 20;
} // namespace

WebViewDrag::WebViewDrag(std::function<bool()> atTop, QObject* parent)
    : QObject(parent), atTop_(std::move(atTop))
{
}

WebViewDrag::~WebViewDrag() = default;

void WebViewDrag::watch(QWidget* view)
{
    watchTree(view);
}

// The page's input arrives at widgets the engine makes inside its view when it needs them.
void WebViewDrag::watchTree(QObject* object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watchTree(child);
}

// An event that a widget ignores travels up to its parents and arrives here again; a press and the
// moves of a drag are taken at their first arrival, so only events this filter let pass come back.
bool WebViewDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        watchTree(static_cast<QChildEvent*>(event)->child());
        break;
    case QEvent::MouseButtonPress:
        return !replaying_ && press(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent*>(event));
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool WebViewDrag::press(QWidget* target, const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    target_ = target;
    press_.reset(event->clone());
    mode_ = Mode::Waiting;
    startedAtTop_ = atTop_();
    lastGlobal_ = event->globalPosition();
    return true;
}

bool WebViewDrag::move(const QMouseEvent* event)
{
    if (!press_ || !(event->buttons() & Qt::LeftButton))
        return false;
    const QPointF travel = event->globalPosition() - press_->globalPosition();
    if (mode_ == Mode::Waiting) {
        if (std::max(std::abs(travel.x()), std::abs(travel.y())) < kDragThreshold)
            return true;
        begin(travel);
    }
    if (mode_ == Mode::Pulling)
        Q_EMIT pulled(travel.y());
    else
        scrollBy(event->globalPosition() - lastGlobal_, event->globalPosition());
    lastGlobal_ = event->globalPosition();
    return true;
}

// A drag down from the top pulls; anything else scrolls, sideways too where the page is wider.
void WebViewDrag::begin(QPointF travel)
{
    const bool down = travel.y() > std::abs(travel.x());
    mode_ = startedAtTop_ && down ? Mode::Pulling : Mode::Scrolling;
}

bool WebViewDrag::release(const QMouseEvent* event)
{
    if (!press_ || event->button() != Qt::LeftButton)
        return false;
    std::unique_ptr<QMouseEvent> pressed = std::move(press_);
    const Mode mode = std::exchange(mode_, Mode::Waiting);
    if (mode == Mode::Pulling)
        Q_EMIT pullReleased();
    if (mode != Mode::Waiting || !target_)
        return true;
    // A release outside the pressed widget is a press taken back: a scroll view around took the finger.
    if (!target_->rect().contains(target_->mapFromGlobal(event->globalPosition()).toPoint()))
        return true;
    replay(pressed.get());
    return false;
}

// The page scrolls as the finger goes: content follows it, so a finger moving down shows what is above.
// The engine scrolls by the wheel's angle, not its pixels: a notch scrolls the system's wheel lines of
// 20 pixels each.
void WebViewDrag::scrollBy(QPointF delta, QPointF global)
{
    if (!target_)
        return;
    const QPoint pixels = delta.toPoint();
    const int lines = std::max(1, QGuiApplication::styleHints()->wheelScrollLines());
    const QPoint angle = (delta * QWheelEvent::DefaultDeltasPerStep / (lines * kPixelsPerLine)).toPoint();
    QWheelEvent wheel(target_->mapFromGlobal(global), global, pixels, angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target_, &wheel);
}

void WebViewDrag::replay(QMouseEvent* event)
{
    replaying_ = true;
    QCoreApplication::sendEvent(target_, event);
    replaying_ = false;
}

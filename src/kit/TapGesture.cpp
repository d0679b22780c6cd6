#include "kit/TapGesture.h"

#include "kit/ViewBlocks.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/ScrollView.h"

#include <QLineF>
#include <QMouseEvent>
#include <QWidget>

namespace {
// The last press a recogniser took. A press a child leaves to its parents reaches the innermost
// recogniser first; the ones around it let it have the tap, as UIKit's do.
struct Claim
{
    quint64 timestamp = 0;
    QPointF global;
};

Claim& lastClaim()
{
    static Claim claim;
    return claim;
}

bool claim(const QMouseEvent* press)
{
    Claim& last = lastClaim();
    if (last.timestamp == press->timestamp() && last.global == press->globalPosition())
        return false;
    last = {press->timestamp(), press->globalPosition()};
    return true;
}
} // namespace

TapGesture::TapGesture(QWidget* view, std::function<void()> action)
    : QObject(view), view_(view), action_(std::move(action))
{
    view->installEventFilter(this);
}

void TapGesture::attach(QWidget* view, const QString& key, std::function<void()> block)
{
    ViewBlocks::attach(view, key, std::move(block));
    const QString name = QStringLiteral("TapGesture:") + key;
    if (view->findChild<TapGesture*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* gesture = new TapGesture(view, [view, key] { ViewBlocks::run(view, key); });
    gesture->setObjectName(name);
}

// A finger that moves as far as a list needs to start scrolling is dragging, not tapping.
bool TapGesture::isTap(QPointF globalRelease) const
{
    return press_ && QLineF(*press_, globalRelease).length() < ScrollView::kDragThreshold &&
           view_->rect().contains(view_->mapFromGlobal(globalRelease).toPoint());
}

bool TapGesture::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != view_ ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) {
        press_.reset();
        if (mouse->button() == Qt::LeftButton && claim(mouse))
            press_ = mouse->globalPosition();
    } else if (type == QEvent::MouseMove) {
        if (press_ && !isTap(mouse->globalPosition()))
            press_.reset();
    } else {
        if (mouse->button() == Qt::LeftButton && isTap(mouse->globalPosition()))
            MainQueue::async(this, action_);
        press_.reset();
    }
    return false;
}

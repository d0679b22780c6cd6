#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

class QMouseEvent;
class QWidget;

// A navigation stack's swipe back, owned by its container: a drag that starts in the left edge zone of
// the area (kEdgeWidth points), where the owner allows one, belongs to it whatever view lies under the
// finger. The application's filter sees the press before any widget does and holds it back until the
// drag is decided, after kDecisionDistance points. A mostly rightwards drag is the swipe: the widget
// under the finger never hears of it, and every move and the release of that drag go to the handlers
// only. Any other drag gets the held press replayed to that widget at its place, and the rest goes on
// to it, so a list still scrolls from the edge; a release before the decision (a tap) replays the press
// and then lets the release through, so a button at the edge still clicks. Content that scrolls
// sideways therefore needs no exception of its own for the edge.
class SwipeRecognizer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kEdgeWidth = 20;
    // As far as a scroll view lets a finger go before it drags.
    static constexpr int kDecisionDistance = 8;
    // The release's speed is measured over the moves of this last stretch of the drag.
    static constexpr qint64 kVelocityWindowMs = 100;

    // Distances and speeds are sideways, in points, positive to the right. The handlers run while the
    // mouse event is being delivered.
    struct Handlers
    {
        // Whether a swipe may start at this point of the area; asked only within the edge zone.
        std::function<bool(QPointF)> canStart;
        // The drag is claimed as a swipe.
        std::function<void()> began = {};
        // The finger's distance from where it went down.
        std::function<void(qreal distance)> moved = {};
        // The finger lifted; the velocity is in points per second, on the process clock.
        std::function<void(qreal distance, qreal velocity)> ended = {};
    };

    SwipeRecognizer(QWidget* area, Handlers handlers, QObject* parent);
    ~SwipeRecognizer() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Idle, Holding, Swiping, Passing };

    struct Sample
    {
        qint64 ms;
        qreal distance;
    };

    bool press(QWidget* widget, const QMouseEvent& event);
    bool startsHere(QWidget* widget, const QMouseEvent& event) const;
    bool move(const QMouseEvent& event);
    bool release(const QMouseEvent& event);
    void replayPress();
    void endSwipe(qreal distance);
    qreal distanceTo(const QMouseEvent& event) const;
    void record(qreal distance);
    qreal velocity() const;

    QPointer<QWidget> area_;
    Handlers handlers_;
    State state_ = State::Idle;
    QPointer<QWidget> target_;
    std::unique_ptr<QMouseEvent> press_;
    std::deque<Sample> samples_;
};

#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

class QMouseEvent;
class QWidget;

// A navigation stack's swipe back, owned by its container: a mostly rightwards drag that starts
// anywhere in the area, where the owner allows one, unless the content under the finger keeps rightwards
// drags (SidewaysDrag: a banner, a pager past its first page, a text field being edited). The drag is decided
// once the finger has gone kDecisionDistance points: more rightwards than up or down, it is the swipe, and
// every move and the release of it go to the handlers only; any other drag belongs to the content (a vertical
// list takes exactly those).
//
// The left edge zone (kEdgeWidth points) belongs to the stack whatever lies under the finger: the
// application's filter sees the press before any widget does and holds it back until the drag is
// decided, so the widget under the finger never hears of a swipe. Any other drag gets the held press
// replayed to that widget at its place, and the rest goes on to it, so a list still scrolls from the
// edge; a release before the decision (a tap) replays the press and then lets the release through, so
// a button at the edge still clicks.
//
// Beyond the edge the press and the first points of the drag go on to the content as they come, so
// that a tap, a list's scroll and its pull to refresh feel no delay; once the drag is the swipe, the
// pressed widget gets a release far outside itself (PressCancel): it lets go, and no tap fires.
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
        // Whether a swipe may start at this point of the area, asked as the finger goes down.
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
    // Holding: the press held back at the edge. Watching: the press gone on to the content, the drag
    // not yet decided.
    enum class State { Idle, Holding, Watching, Swiping, Passing };

    struct Sample
    {
        qint64 ms;
        qreal distance;
    };

    bool press(QWidget* widget, const QMouseEvent& event);
    bool isPassedOn(const QWidget* widget, const QMouseEvent& event) const;
    State startFor(const QWidget* widget, const QMouseEvent& event, const QWidget* focusedByPress) const;
    bool move(const QMouseEvent& event);
    bool decide(const QMouseEvent& event);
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
    // The widget that the press under way gave the focus to, heard of before the press itself.
    QPointer<QWidget> focusedByPress_;
    // Taken from it as the press comes: the field to let go of should the drag be the swipe.
    QPointer<QWidget> pressFocused_;
    std::unique_ptr<QMouseEvent> press_;
    std::deque<Sample> samples_;
};

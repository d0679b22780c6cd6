#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

class QMouseEvent;
class QWidget;

// A sideways swipe over an area: a drag that ends more than a third of the area's width to the left
// or right of where it started, and further sideways than up or down. It only watches the
// application's mouse events (the widgets beneath still get theirs, but for the release that ends a
// swipe, which they get outside themselves) and reports the swipe on the next turn of the event loop.
class SwipeRecognizer : public QObject
{
    Q_OBJECT

public:
    // The width at the left edge where a navigation stack's swipe back starts.
    static constexpr int kEdgeWidth = 20;

    // Where the finger went: Left for a drag towards the left edge.
    enum class Direction { Left, Right };

    // The area is the view whose descendants' drags count; canStart says whether a swipe may begin
    // at that point of the area.
    SwipeRecognizer(QWidget* area, std::function<bool(QPointF)> canStart,
                    std::function<void(Direction)> onSwipe, QObject* parent);
    ~SwipeRecognizer() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void letGoWithoutTap(QWidget* widget, const QMouseEvent& release);

    QPointer<QWidget> area_;
    std::function<bool(QPointF)> canStart_;
    std::function<void(Direction)> onSwipe_;
    bool tracking_ = false;
    QPointF start_;
};

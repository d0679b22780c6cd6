#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

class QWidget;

// The swipe back of a navigation stack: a drag that starts near the left edge of the content and ends
// more than a third of the width to the right. It only watches the application's mouse events (the
// widgets beneath still get theirs) and reports the swipe on the next turn of the event loop.
class SwipeBackRecognizer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kEdgeWidth = 20;

    // The area is the view whose descendants' drags count; canStart says whether a swipe may begin
    // at that point of the area.
    SwipeBackRecognizer(QWidget* area, std::function<bool(QPointF)> canStart, std::function<void()> onSwipe,
                        QObject* parent);
    ~SwipeBackRecognizer() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> area_;
    std::function<bool(QPointF)> canStart_;
    std::function<void()> onSwipe_;
    bool tracking_ = false;
    QPointF start_;
};

#pragma once

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

class QWidget;

// A tap on a widget: a press and a release inside it, the finger moving less than a drag would. It
// sees the presses that reach the widget itself, its own and those its children leave to it (labels,
// pictures); a child that takes presses (a button) keeps its taps. Inside a scroll view a drag hands
// the pressed widget a release far away, so a swipe never counts. The action runs on the next turn of
// the event loop, so it may close the view it was tapped on.
class TapRecognizer : public QObject
{
public:
    // A new recogniser, child of the view.
    TapRecognizer(QWidget* view, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isTap(QPointF globalRelease) const;

    QWidget* view_;
    std::function<void()> action_;
    std::optional<QPointF> press_;
};

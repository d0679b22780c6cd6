#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class ClockAnimation;
class QWidget;
class RepeatingTimer;

// Holds an object's timers and animations while the view it belongs to (the nearest widget among its
// parents) is out of sight on a shown window: hidden itself, or under a hidden screen or tab. They
// resume where they stopped when the view shows again. Views of a window never shown run freely.
class OffScreenPause : public QObject
{
public:
    // Becomes a child of the owner, which runs `pause` and `resume` as its view hides and shows.
    OffScreenPause(QObject* owner, std::function<void()> pause, std::function<void()> resume);

    // Makes the timer or animation follow its view.
    static void follow(RepeatingTimer* timer);
    static void follow(ClockAnimation* animation);

    bool isOffScreen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> view_;
    std::function<void()> pause_;
    std::function<void()> resume_;
};

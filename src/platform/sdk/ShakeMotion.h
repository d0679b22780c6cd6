#pragma once

#include <QObject>
#include <functional>

class QAction;
class QWidget;

// The device's shake gesture for one view. A phone reports it from its motion sensor, which this
// machine lacks; here it comes as a simulator sends it: Ctrl+Shift+Z, or the entry "摇一摇" of the
// view's context menu, while the view is on screen. Either is a whole shake: the motion begins and
// ends at once.
class ShakeMotion : public QObject
{
public:
    // The subtype of a motion event; only a shake has one.
    enum Subtype { kMotionNone = 0, kMotionShake = 1 };

    struct Handlers
    {
        std::function<void()> began;
        std::function<void(Subtype)> ended;
    };

    // A new gesture, child of the view.
    ShakeMotion(QWidget* view, Handlers handlers);

    // The key and menu entry.
    QAction* action() const { return action_; }
    void shake();

private:
    Handlers handlers_;
    QAction* action_;
};

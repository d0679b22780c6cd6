#pragma once

#include <QHash>
#include <QPixmap>
#include <QPointer>

class NavigationBar;
class QLabel;
class QWidget;
class ViewController;

// The pictures that stand in for a navigation stack's bar while its screens slide, each taken once:
// the bar as it shows over a screen, the bars of the screens covered by others (for a swipe that brings
// one back), and a picture that holds the bar as it showed while the whole stack slides away. A screen
// laid out below the bar gets its bar over the stack's own background, as at rest; a screen under the
// bar gets the bar alone, its content showing where the bar is clear.
class BarPictures
{
public:
    BarPictures() = default;
    ~BarPictures();
    BarPictures(const BarPictures&) = delete;
    BarPictures& operator=(const BarPictures&) = delete;

    // The bar and the stack's view it lies in, once they are built.
    void attach(NavigationBar* bar, QWidget* stack);

    // The bar as it shows now over the screen; null where the bar or the stack is hidden.
    QPixmap take(const ViewController* screen) const;
    // The bar as it is now over the screen, shown or not.
    QPixmap render(const ViewController* screen) const;

    void keepCovered(const ViewController* screen, const QPixmap& picture);
    QPixmap covered(const ViewController* screen) const { return covered_.value(screen); }
    void forget(const ViewController* screen) { covered_.remove(screen); }

    // Lays the bar's picture over it, as it shows over the top screen, until released: whatever the
    // screens then do to the bar is not seen. The caller hides the bar while it holds.
    void hold(const ViewController* top);
    void release();
    bool holds() const { return !held_.isNull(); }

private:
    QPointer<NavigationBar> bar_;
    QPointer<QWidget> stack_;
    QHash<const ViewController*, QPixmap> covered_;
    QPointer<QLabel> held_;
};

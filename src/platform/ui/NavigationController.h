#pragma once

#include "platform/ui/BarPictures.h"
#include "platform/ui/NavigationBarLook.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ViewController.h"

#include <QHash>
#include <QPixmap>
#include <vector>

class NavigationBar;
class QLabel;
class SlideTransition;

// A stack of screens under a navigation bar. The stack changes before each call returns; an animated
// push or pop slides the screens (the pushed one in from the right over the one below, which drifts
// left under it; a pop the same backwards), and the screens hear that they will appear or disappear at
// the start of the slide and that they did at its end. Without animation, or with animations switched
// off, all of it is settled before the call returns. Controllers leaving the stack are deleted on the
// next turn of the event loop after that. Only the top screen's view is shown, but for the one
// below while the two slide. A screen that only hosts another shown over it (isSeenThrough) is never
// seen: the nearest screen below it that is seen shows, with its bar, in its place and beside every
// slide, while the screen itself still hears that it appears and disappears as the top.
//
// The swipe back follows the finger: the top screen moves with it and the one below shows beside it
// (nobody hears of it yet); let go past half the width, or flicked, the pop completes as an animated
// pop from there; otherwise the screens slide back and nothing has changed.
//
// The bar belongs to the screen on top: a screen covered by another gets the bar's look (and the
// status bar's) back as it left it when it comes on top again, and the bar shows or hides as the top
// screen prefers. What the leaving screen does to the bar as it goes never undoes what the screen
// taking its place does to it as it appears. While two screens slide, each carries a picture of its
// own bar (or none) with it, and the real bar shows again once they rest.
class NavigationController : public ViewController
{
    Q_OBJECT

public:
    NavigationController();
    explicit NavigationController(std::unique_ptr<ViewController> root);

    void pushViewController(std::unique_ptr<ViewController> controller, bool animated);
    void popViewController(bool animated);
    void popToRootViewController(bool animated);
    // Does nothing (but log) when the controller is not in the stack.
    void popToViewController(ViewController* controller, bool animated);
    void setViewControllers(std::vector<std::unique_ptr<ViewController>> controllers, bool animated = false);
    // Pushes, as adding a child to a navigation controller does in UIKit.
    void addChildViewController(std::unique_ptr<ViewController> child) override;

    QList<ViewController*> viewControllers() const { return childViewControllers(); }
    ViewController* topViewController() const;
    // The top screen, or what it presents.
    ViewController* visibleViewController() const;

    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    // The swipe back, driven by the finger: begun when a swipe is claimed, moved with the finger's
    // sideways distance from where it started (points), ended with that distance and the sideways speed
    // (points per second). Past half the width or a quick flick completes the pop; otherwise it settles
    // back. With animations off the end comes at once. Ignored where a swipe back cannot start (the
    // root on top, a screen that turns it off, something presented, a slide under way).
    void beginInteractivePop();
    void updateInteractivePop(qreal distance);
    void endInteractivePop(qreal distance, qreal velocity);
    // A sideways speed (points per second) from which a swipe back completes wherever it is let go;
    // flicked back as fast, it settles back.
    static constexpr qreal kFlickSpeed = 300;

    // True when no screen on the stack is seen: all of them only host screens shown over them.
    bool isSeenThrough() const override;

    // A tab shows the tab item of its navigation controller's root screen.
    TabBarItem* tabBarItem() override;
    // Whether a screen above the root asks for the tab bar to be hidden.
    bool hidesTabBarOfTop() const;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void loadChildViews() override;
    QList<ViewController*> appearanceChildren() const override;
    void layoutChildViews() override;

private:
    enum class Direction { Push, Pop };

    void popToIndex(qsizetype index, bool animated);
    // Shows the new top after a change of the stack and lets the removed controllers go.
    void settleStack(ViewController* previousTop, const QList<ViewController*>& removed, bool animated,
                     Direction direction);
    void showTopView(ViewController* previousTop);
    void letGo(const QList<QPointer<ViewController>>& removed);
    // A screen that slides, with the picture of its bar (null where it shows none).
    struct SlidingScreen
    {
        const ViewController* screen = nullptr;
        QPixmap bar;
    };

    // Slides from the previous top to the new one, then calls done.
    void slide(Direction direction, ViewController* previousTop, const QPixmap& leavingBar,
               std::function<void()> done);
    void endSlide();
    void carryBars(const SlidingScreen& back, const SlidingScreen& front);
    void keepTopBarCurrent(QLabel* picture);
    // The bar shows as the top screen prefers, but not while screens slide carrying their own, nor while
    // a picture holds it.
    void showBarAsPreferred();
    // Whether the screen's view has shown on this stack.
    bool isOnStackView(const ViewController* screen) const;
    // Whether a screen above the root, among the first `count` of the stack, hides the tab bar.
    bool hidesTabBarWith(qsizetype count) const;
    // Hides every screen's view but the top's and those sliding.
    void hideCoveredViews(ViewController* previousTop);
    void placeTopView(QWidget* content);
    bool canPopInteractively() const;
    // The screen whose view shows for this one: the screen itself, or, when it only hosts a screen
    // shown over it, the nearest screen below it that is seen. A screen no longer on the stack stands
    // for itself; none when nothing at or below it is seen.
    ViewController* seenAtOrBelow(ViewController* screen) const;
    // What the stack shows, with its bar and place: the top, or what shows through it.
    ViewController* shownScreen() const;
    // What a pop of the top would show: none when nothing below the top is seen.
    ViewController* screenSeenBelowTop() const;
    struct Look
    {
        NavigationBarLook bar;
        StatusBarStyle statusBar = StatusBarStyle::Default;

        Look withChanges(const Look& before, const Look& after) const
        {
            return {bar.withChanges(before.bar, after.bar),
                    before.statusBar == after.statusBar ? statusBar : after.statusBar};
        }
    };
    Look currentLook() const;
    void applyLook(const Look& look);
    // Before the top screen hears it will appear: its bar shown or hidden, and its own look back when
    // it was on top before (then true).
    bool restoreLookOf(ViewController* top);
    void updateNavigationBar();
    void updateTabBar();
    QRect contentRect() const;
    // Where the screen's view goes when it is on top with the bar as it prefers.
    QRect contentRectOf(const ViewController* screen) const;
    bool canSwipeBack() const;

    QPointer<NavigationBar> bar_;
    bool barHidden_ = false;
    // The looks of the screens below the top, as each left the bar when it was covered.
    QHash<const ViewController*, Look> coveredLooks_;
    BarPictures barPictures_;
    // The slide under way, or the one the finger holds.
    QPointer<SlideTransition> slide_;
};

#pragma once

#include "platform/ui/NavigationBarLook.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ViewController.h"

#include <QHash>
#include <optional>
#include <vector>

class NavigationBar;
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
// Each screen on the stack has a bar of its own, which shows its navigation item and keeps its look:
// at rest the shown screen's bar shows, or hides as that screen prefers; while two screens slide, each
// carries its own bar (or none) with it, live, so whatever changes of a bar meanwhile shows at once.
// The screens change the bar of the screen on top (navigationBar). A new screen's bar starts from the
// look of the bar the screen before it leaves, with what that screen does to the bar as it goes; a
// screen coming back on top finds its own bar as it was, and the status bar as it left it. What the
// leaving screen does to the bar as it goes never undoes what the screen taking its place does to it
// as it appears.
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

    // The bar the screens change: the top screen's, the one being set up or appearing as the stack
    // changes. Loads the stack's view.
    NavigationBar* navigationBar();
    // The bar a screen on the stack carries, wherever it is on the stack; null for any other.
    NavigationBar* navigationBarOf(const ViewController* screen);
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
    // Slides from the previous top to the new one, then calls done.
    void slide(Direction direction, ViewController* previousTop, std::function<void()> done);
    void endSlide();
    void carryBars(ViewController* back, ViewController* front);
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
    StatusBarStyle windowStatusBar() const;
    void applyStatusBar(StatusBarStyle style);
    // Before the top screen hears it will appear: the bar shown or hidden as the shown screen prefers,
    // the top's own look back when it had a bar before (ownLook), and the status bar as the shown
    // screen left it when it was covered.
    void restoreLookOf(ViewController* shown, const std::optional<NavigationBarLook>& ownLook);
    // A screen's own bar, with what the stack keeps of the screen's look beside it.
    struct OwnBar
    {
        QPointer<NavigationBar> bar;
        // Whether it showed when its screen was last the one shown.
        std::optional<bool> hidden;
        // The status bar as the screen left it when another covered it.
        std::optional<StatusBarStyle> statusBar;
    };
    // The screen's record, when it has a bar.
    OwnBar* ownBarOf(const ViewController* screen);
    // The screen's bar, made on first need from the look of the bar the screens change now.
    NavigationBar* barOf(ViewController* screen);
    NavigationBar* makeBar();
    void dropBarsOf(const QList<ViewController*>& removed);
    // Whether the screen shows its bar: the shown one as the stack has it, another as it had it when it
    // was last shown, or as it prefers.
    bool showsBar(const ViewController* screen) const;
    // At rest only the shown screen's bar, while screens slide those they carry.
    void showBars();
    void fitBackdrop(NavigationBar* bar, const ViewController* screen) const;
    // The screen's item in its bar, with the way back to the screen below it.
    void showItemOf(ViewController* screen);
    void dropStandIn();
    void updateTabBar();
    QRect contentRect() const;
    // Where the screen's view goes when it is on top with the bar as it prefers.
    QRect contentRectOf(const ViewController* screen) const;
    bool canSwipeBack() const;

    QHash<const ViewController*, OwnBar> bars_;
    // The bar the screens change: the top's, or, while the whole stack slides away, a stand-in that
    // takes what the screens do to the bar as they go until it has gone.
    QPointer<NavigationBar> bar_;
    QPointer<NavigationBar> standIn_;
    bool barHidden_ = false;
    // The slide under way, or the one the finger holds.
    QPointer<SlideTransition> slide_;
};

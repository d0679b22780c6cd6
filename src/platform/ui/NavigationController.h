#pragma once

#include "platform/ui/NavigationBarLook.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ViewController.h"

#include <QHash>
#include <vector>

class NavigationBar;

// A stack of screens under a navigation bar. The stack and the screens' life-cycle calls are settled
// before each call returns; controllers leaving the stack are deleted on the next turn of the event
// loop. Only the top screen's view is loaded and shown.
//
// The bar belongs to the screen on top: a screen covered by another gets the bar's look (and the
// status bar's) back as it left it when it comes on top again, and the bar shows or hides as the top
// screen prefers. What the leaving screen does to the bar as it goes never undoes what the screen
// taking its place does to it as it appears.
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

    // A tab shows the tab item of its navigation controller's root screen.
    TabBarItem* tabBarItem() override;
    // Whether a screen above the root asks for the tab bar to be hidden.
    bool hidesTabBarOfTop() const;

protected:
    void loadView() override;
    void loadChildViews() override;
    QList<ViewController*> appearanceChildren() const override;
    void layoutChildViews() override;

private:
    void popToIndex(qsizetype index, bool animated);
    // Shows the new top after a change of the stack and lets the removed controllers go.
    void settleStack(ViewController* previousTop, const QList<ViewController*>& removed, bool animated);
    void showTopView(ViewController* previousTop);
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
    bool canSwipeBack(QPointF point) const;

    QPointer<NavigationBar> bar_;
    bool barHidden_ = false;
    // The looks of the screens below the top, as each left the bar when it was covered.
    QHash<const ViewController*, Look> coveredLooks_;
};

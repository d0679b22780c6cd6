#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class NavigationController;
class NavigationItem;
class TabBarController;
class TabBarItem;

// A screen. It builds its view lazily, when view() is first called (loadView, then viewDidLoad once),
// and hears from its container when the view comes and goes. Containers adopt their children as
// QObject children; a controller's view is deleted with the controller, on the next turn of the
// event loop, so that nothing in the view runs into a half-destroyed screen.
class ViewController : public QObject
{
    Q_OBJECT

public:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    ViewController();
    ~ViewController() override;

    QWidget* view();
    bool isViewLoaded() const { return !view_.isNull(); }
    QWidget* viewIfLoaded() const { return view_; }

    QString title() const { return title_; }
    // Also the title of the navigation item and of the tab bar item, as UIKit does.
    void setTitle(const QString& title);
    NavigationItem* navigationItem();
    virtual TabBarItem* tabBarItem();
    bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }
    // Whether the navigation bar hides while this screen is on top of its stack; the navigation
    // controller applies it each time the screen comes on top.
    bool prefersNavigationBarHidden() const { return prefersNavigationBarHidden_; }
    void setPrefersNavigationBarHidden(bool hidden) { prefersNavigationBarHidden_ = hidden; }
    // Turns off the swipe back while this screen is on top of its navigation stack.
    bool interactivePopDisabled() const { return interactivePopDisabled_; }
    void setInteractivePopDisabled(bool disabled) { interactivePopDisabled_ = disabled; }

    // Whether the screen only hosts another one shown over it (a vendor's screen it hands a page to),
    // so that its own view is never to be seen: containers show what lies beneath it in its place,
    // beside every slide, while it still hears that it appears and disappears.
    virtual bool isSeenThrough() const { return false; }

    // Lays the view out from the top of the navigation controller, under its bar, as UIKit does for a
    // screen that extends its layout under a translucent bar.
    bool extendsUnderNavigationBar() const { return extendsUnderNavigationBar_; }
    void setExtendsUnderNavigationBar(bool extends) { extendsUnderNavigationBar_ = extends; }

    ViewController* parentViewController() const { return parent_; }
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    QList<ViewController*> childViewControllers() const { return children_; }
    // What the user sees of this controller in front: what it presents, else the first child it
    // shows (the top of a stack, the selected tab or page); nullptr when it shows none.
    ViewController* frontChild() const;
    // Adopts the child; a plain controller only keeps it, containers give it a place (a tab, a screen).
    virtual void addChildViewController(std::unique_ptr<ViewController> child);

    // Covers the window with the controller's view. As in UIKit, the presentation belongs to the
    // outermost container of this screen, which disappears beneath it. Refused (with a log line) while
    // that container already presents one or is not in a window.
    void presentViewController(std::unique_ptr<ViewController> controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what this screen's container presents, or, when it presents nothing, the container
    // itself. The dismissed controllers are deleted on the next turn of the event loop.
    void dismissViewController(bool animated, std::function<void()> completion = {});
    ViewController* presentedViewController() const;
    ViewController* presentingViewController() const;

    // Deletes the controller, its view and whatever it presents on the next turn of the event loop,
    // all in the same turn.
    void disposeLater();

    Appearance appearance() const { return appearance_; }
    // Sends viewWillAppear/viewWillDisappear to this controller and then to the children on screen;
    // repeated calls towards the same state do nothing.
    void beginAppearanceTransition(bool appearing, bool animated);
    // Sends viewDidAppear/viewDidDisappear to this controller and then to the children on screen.
    void endAppearanceTransition();

    // What a container does at each step of a transition besides the calls to the screens.
    struct TransitionSteps
    {
        // After from's viewWillDisappear, before to's viewWillAppear.
        std::function<void()> beforeEntering = {};
        // After to's viewWillAppear.
        std::function<void()> swapViews = {};
        // After the swap, for an animated transition: moves the views and calls `done` once they are
        // in place. Whatever owns the animation must not outlive the generation's owner.
        std::function<void(std::function<void()> done)> animate = {};
        // After from's viewDidDisappear, before to's viewDidAppear.
        std::function<void()> afterLeaving = {};
        // Last of all, even when a newer transition took over.
        std::function<void()> completion = {};
    };

    // Moves the screen from one controller to another in UIKit's order: from's viewWillDisappear,
    // to's viewWillAppear, then the views are swapped (and animate), then from's viewDidDisappear and
    // to's viewDidAppear. Only a controller on screen disappears, and only when the container is on
    // screen does the other appear. When a callback starts a newer transition of the same container
    // (generation changes), this one leaves the entering side to it. A slide still under way that
    // moves from's or to's view, or a view inside them, is finished first.
    static void transition(quint64& generation, ViewController* from, ViewController* to,
                           Appearance containerState, bool animated, const TransitionSteps& steps);

    // Whether push, pop, present and dismiss slide when asked to (on by default). Tests that do not
    // look at the slides switch them off, as UIView's setAnimationsEnabled does.
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();

protected:
    // Builds the view; the default is a white widget of the screen's size. Overrides call setView.
    virtual void loadView();
    void setView(std::unique_ptr<QWidget> view);
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated) }
    // After the view has changed size and the container has placed its children's views.
    virtual void viewDidLayoutSubviews() {}

    // For containers.
    void adoptChild(std::unique_ptr<ViewController> child);
    // Takes the children from the index on out of the list. They keep their parent until
    // disposeChildLater(), so that they still know their container during their last callbacks.
    QList<ViewController*> takeChildren(qsizetype from);
    static void disposeChildLater(ViewController* child);
    // The children whose appearance follows this controller's: by default those whose views are
    // shown inside this controller's view.
    virtual QList<ViewController*> appearanceChildren() const;
    // Puts the children's views in place once this controller's view has loaded (after viewDidLoad,
    // so that a container's own set-up comes before its children's, as in UIKit).
    virtual void loadChildViews() {}
    // Places the children's views; runs whenever the view changes size.
    virtual void layoutChildViews() {}
    quint64& transitionGeneration() { return transitions_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ViewController* presentationContext();
    const ViewController* presentationContext() const;
    ViewController* topmostPresented();
    // The presentation context whose view the user sees for this one: itself, or, while it only hosts
    // what it presents, the nearest one beneath it that is seen.
    ViewController* seenContext();

    QPointer<QWidget> view_;
    QString title_;
    NavigationItem* navigationItem_ = nullptr;
    TabBarItem* tabBarItem_ = nullptr;
    bool hidesBottomBarWhenPushed_ = false;
    bool prefersNavigationBarHidden_ = false;
    bool interactivePopDisabled_ = false;
    bool extendsUnderNavigationBar_ = false;
    QPointer<ViewController> parent_;
    QList<ViewController*> children_;
    QPointer<ViewController> presented_;
    QPointer<ViewController> presenting_;
    Appearance appearance_ = Appearance::Disappeared;
    bool transitionAnimated_ = false;
    quint64 transitions_ = 0;
};

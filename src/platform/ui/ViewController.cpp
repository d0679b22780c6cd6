/*
 * Runs the life of a screen: lazy view building, a tree of parent and child controllers,
 * appearance callbacks passed down to the children on screen, and modal presentation. A
 * presentation belongs to the outermost ancestor, which keeps presented_, while the presented
 * controller keeps presenting_; chains of presentations link this way. Present and dismiss each
 * build TransitionSteps and go through transition(). That function orders the will and did
 * callbacks around a view swap and an optional slide. A per-container generation counter lets a
 * newer transition started from a callback take over the entering side.
 */
#include "platform/ui/ViewController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QWidget>

namespace {
// Appearing counts as on screen, so a second request to appear while appearing is ignored, while a
// request to disappear goes through.
bool isOnScreen(ViewController::Appearance state)
{
    return state == ViewController::Appearance::Appearing || state == ViewController::Appearance::Appeared;
}

// Guarded copies make a child deleted by a callback earlier in the loop read as null, so it is
// skipped rather than used.
QList<QPointer<ViewController>> guardedList(const QList<ViewController*>& controllers)
{
    return {controllers.cbegin(), controllers.cend()};
}

// Returns the class name, used in log lines and as the default object name of a view.
QString describe(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

// This function-local static is shared by every controller and set through setAnimationsEnabled().
bool& animationsEnabled()
{
    static bool enabled = true;
    return enabled;
}
} // namespace

ViewController::ViewController() = default;

ViewController::~ViewController()
{
    if (view_)
        view_->deleteLater();
}

QWidget* ViewController::view()
{
    // A loadView() override that sets no view falls back to the default white one. viewDidLoad and
    // loadChildViews run only on this path, while view_ is unset.
    if (!view_) {
        loadView();
        if (!view_)
            ViewController::loadView();
        viewDidLoad();
        loadChildViews();
    }
    return view_;
}

void ViewController::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    view->resize(Window::screenSize());
    setView(std::move(view));
}

void ViewController::setView(std::unique_ptr<QWidget> view)
{
    // The previous view stops reporting resizes to this controller before it is scheduled for
    // deletion.
    if (view_) {
        view_->removeEventFilter(this);
        view_->deleteLater();
    }
    view_ = view.release();
    if (!view_)
        return;
    // A view that has no name takes its controller's class name, so it can be found by that name.
    if (view_->objectName().isEmpty())
        view_->setObjectName(describe(this));
    view_->installEventFilter(this);
}

bool ViewController::eventFilter(QObject* watched, QEvent* event)
{
    // On every resize the children are placed first, then the subclass reacts in
    // viewDidLayoutSubviews.
    if (watched == view_ && event->type() == QEvent::Resize) {
        layoutChildViews();
        viewDidLayoutSubviews();
    }
    // The event is never consumed, so the view still handles its own resize.
    return QObject::eventFilter(watched, event);
}

void ViewController::setTitle(const QString& title)
{
    title_ = title;
    // Both items are created here if needed, so a title set before either item is asked for still
    // reaches both.
    navigationItem()->setTitle(title);
    tabBarItem()->setTitle(title);
}

NavigationItem* ViewController::navigationItem()
{
    if (!navigationItem_)
        navigationItem_ = new NavigationItem(this);
    return navigationItem_;
}

TabBarItem* ViewController::tabBarItem()
{
    if (!tabBarItem_)
        tabBarItem_ = new TabBarItem(this);
    return tabBarItem_;
}

NavigationController* ViewController::navigationController() const
{
    // This walks parent_ links, not QObject parents. A presented controller has a QObject parent
    // but no parent_, so it finds no navigation controller through its presenter.
    for (ViewController* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (auto* navigation = qobject_cast<NavigationController*>(ancestor))
            return navigation;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (ViewController* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (auto* tabs = qobject_cast<TabBarController*>(ancestor))
            return tabs;
    }
    return nullptr;
}

void ViewController::addChildViewController(std::unique_ptr<ViewController> child)
{
    adoptChild(std::move(child));
}

void ViewController::adoptChild(std::unique_ptr<ViewController> child)
{
    if (!child)
        return;
    // From here the child is owned as a QObject child. The destroyed connection keeps children_
    // free of deleted pointers.
    ViewController* adopted = child.release();
    adopted->setParent(this);
    adopted->parent_ = this;
    children_.append(adopted);
    connect(adopted, &QObject::destroyed, this, [this, adopted] { children_.removeAll(adopted); });
}

QList<ViewController*> ViewController::takeChildren(qsizetype from)
{
    const QList<ViewController*> taken = children_.mid(from);
    // Example: with three children, from 1 takes the last two and leaves one. A from past the end
    // takes nothing and leaves the list as it is.
    children_.resize(std::min(from, children_.size()));
    return taken;
}

void ViewController::disposeChildLater(ViewController* child)
{
    // parent_ is cleared first, so the child's navigationController() and tabBarController()
    // return null from here on.
    child->parent_ = nullptr;
    child->disposeLater();
}

void ViewController::disposeLater()
{
    // The views of this controller and of every controller it presents, down the chain, are
    // scheduled in the same turn as the controller. Presented controllers are its QObject children
    // and go with it.
    for (ViewController* c = this; c; c = c->presented_) {
        if (c->view_)
            c->view_->deleteLater();
    }
    deleteLater();
}

ViewController* ViewController::frontChild() const
{
    if (ViewController* presented = presentedViewController())
        return presented;
    const QList<ViewController*> shown = appearanceChildren();
    return shown.isEmpty() ? nullptr : shown.first();
}

QList<ViewController*> ViewController::appearanceChildren() const
{
    QList<ViewController*> shown;
    for (ViewController* child : children_) {
        // A child counts only while both views exist, the child's view sits inside this one, and
        // it would be visible whenever this view is. A hidden page is therefore skipped.
        if (child->view_ && view_ && view_->isAncestorOf(child->view_) && child->view_->isVisibleTo(view_))
            shown.append(child);
    }
    return shown;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    const Appearance target = appearing ? Appearance::Appearing : Appearance::Disappearing;
    // Example: when Appearing or Appeared, a request to appear returns here, and when Disappeared,
    // a request to disappear returns too. When Disappearing, a request to appear goes on and turns
    // the controller round.
    if (isOnScreen(appearance_) == appearing)
        return;
    appearance_ = target;
    transitionAnimated_ = animated;
    if (appearing) {
        // The view is loaded before viewWillAppear, so the callback can use it.
        view();
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    // A callback may have turned this controller round already; its children follow the newer call.
    if (appearance_ != target)
        return;
    // The children follow after the controller's own callback, so a container's viewWillAppear
    // runs before its children's.
    for (const QPointer<ViewController>& child : guardedList(appearanceChildren())) {
        if (child)
            child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition()
{
    // Only a controller midway through a transition ends one; a repeated call does nothing.
    if (appearance_ != Appearance::Appearing && appearance_ != Appearance::Disappearing)
        return;
    const bool appearing = appearance_ == Appearance::Appearing;
    const Appearance reached = appearing ? Appearance::Appeared : Appearance::Disappeared;
    appearance_ = reached;
    if (appearing)
        viewDidAppear(transitionAnimated_);
    else
        viewDidDisappear(transitionAnimated_);
    // A callback that began a new transition leaves the children to that transition.
    if (appearance_ != reached)
        return;
    // Children that came on screen during the transition get their whole pair of calls here.
    for (const QPointer<ViewController>& child : guardedList(appearanceChildren())) {
        if (!child)
            continue;
        // A child that is already Appearing from the begin pass skips the begin and only ends. A
        // child already Appeared does neither.
        child->beginAppearanceTransition(appearing, transitionAnimated_);
        child->endAppearanceTransition();
    }
}

void ViewController::transition(quint64& generation, ViewController* from, ViewController* to,
                                Appearance containerState, bool animated, const TransitionSteps& steps)
{
    // A slide that moves these screens ends first, so that they hear of it in order; one that only
    // moves a screen holding them (a pager setting up its pages as it slides in) goes on.
    SlideTransition::finishMoving({from ? from->view_.data() : nullptr, to ? to->view_.data() : nullptr});
    // Each call takes a new number. current() turns false once a later call bumps the same
    // counter, which stops this call's remaining steps.
    const quint64 mine = ++generation;
    const auto current = [&generation, mine] { return generation == mine; };
    const auto run = [&current](const std::function<void()>& step) {
        if (step && current())
            step();
    };
    // Each side is null unless it qualifies. When from == to, both are null and only the steps
    // run.
    const QPointer<ViewController> leaving =
        from && from != to && isOnScreen(from->appearance_) ? from : nullptr;
    const QPointer<ViewController> entering = to && to != from && isOnScreen(containerState) ? to : nullptr;
    // As in UIKit, the entering view is loaded before anyone hears of the transition.
    if (entering)
        entering->view();
    if (leaving)
        leaving->beginAppearanceTransition(false, animated);
    run(steps.beforeEntering);
    // This is checked again because beforeEntering may have started a newer transition, which then
    // owns the entering screen.
    if (entering && current())
        entering->beginAppearanceTransition(true, animated);
    run(steps.swapViews);
    auto end = [&generation, mine, leaving, entering, containerState, afterLeaving = steps.afterLeaving,
                completion = steps.completion] {
        // The leaving screen always finishes, even after a newer transition has started, because
        // it has already heard viewWillDisappear.
        if (leaving)
            leaving->endAppearanceTransition();
        if (afterLeaving && generation == mine)
            afterLeaving();
        // While the container itself is still appearing, its own end of transition ends the child's.
        if (entering && generation == mine && containerState == Appearance::Appeared)
            entering->endAppearanceTransition();
        // completion runs whether or not this generation is still current.
        if (completion)
            completion();
    };
    // Without an animate step, or once superseded, end runs at once within this call.
    if (steps.animate && current())
        steps.animate(std::move(end));
    else
        end();
}

void ViewController::setAnimationsEnabled(bool enabled)
{
    animationsEnabled() = enabled;
}

bool ViewController::areAnimationsEnabled()
{
    return animationsEnabled();
}

ViewController* ViewController::presentationContext()
{
    // This climbs parent_ to the outermost container. Presented controllers have no parent_, so
    // each presentation forms its own context.
    ViewController* context = this;
    while (context->parent_)
        context = context->parent_;
    return context;
}

const ViewController* ViewController::presentationContext() const
{
    return const_cast<ViewController*>(this)->presentationContext();
}

ViewController* ViewController::topmostPresented()
{
    ViewController* top = this;
    while (top->presented_)
        top = top->presented_;
    return top;
}

ViewController* ViewController::seenContext()
{
    ViewController* seen = this;
    // Example: when A presents B, and B is seen through while A is not, B's seen context is A, so
    // A's view stays visible in place of B's.
    while (seen->isSeenThrough() && seen->presenting_)
        seen = seen->presenting_;
    return seen;
}

ViewController* ViewController::presentedViewController() const
{
    // Any controller inside a container answers for that container.
    return presentationContext()->presented_;
}

ViewController* ViewController::presentingViewController() const
{
    return presentationContext()->presenting_;
}

void ViewController::presentViewController(std::unique_ptr<ViewController> controller, bool animated,
                                           std::function<void()> completion)
{
    if (!controller)
        return;
    ViewController* context = presentationContext();
    Window* window = Window::of(context->view_);
    // Only one presentation is allowed per context. A refused one is logged, and its controller is
    // deleted when the unique_ptr leaves scope on return.
    if (context->presented_ || !window) {
        Log::write(QStringLiteral("Attempt to present %1 on %2, which %3")
                       .arg(describe(controller.get()), describe(context),
                            context->presented_ ? QStringLiteral("is already presenting")
                                                : QStringLiteral("is not in a window")));
        return;
    }
    ViewController* presented = controller.release();
    // The presented controller becomes the context's QObject child but gets no parent_, so it
    // starts a presentation context of its own.
    presented->setParent(context);
    presented->presenting_ = context;
    context->presented_ = presented;
    // These pointers are guarded because the steps may run later, after a slide.
    const QPointer<QWidget> contextView = context->view_;
    const QPointer<QWidget> seenView = context->seenContext()->view_;
    const QPointer<Window> host = window;
    // The presented view rises over what the user sees, which hides once covered: the context's view,
    // or, for a context that only hosts what it presents, what lies beneath it. A presented screen that
    // only hosts what it will show stays hidden, and what the user sees stays.
    const bool slides = animated && areAnimationsEnabled() && isOnScreen(context->appearance_);
    TransitionSteps steps{.swapViews =
                              [=] {
                                  if (host)
                                      host->showPresentedView(presented->view());
                                  if (presented->isSeenThrough()) {
                                      presented->view()->hide();
                                      return;
                                  }
                                  // When the context is seen through, its own view hides and the
                                  // view beneath it shows, to be covered by the slide.
                                  if (seenView != contextView) {
                                      contextView->hide();
                                      seenView->show();
                                  }
                                  // Without a slide the covered view hides during the swap; with
                                  // one, it hides when the slide completes.
                                  if (seenView && !slides)
                                      seenView->hide();
                              },
                          .completion = std::move(completion)};
    if (slides) {
        steps.animate = [=](std::function<void()> done) {
            if (presented->isSeenThrough()) {
                done();
                return;
            }
            SlideTransition::run(presented->view(), seenView, SlideTransition::Edge::Bottom, 1.0, context,
                                 [seenView, done = std::move(done)] {
                                     if (seenView)
                                         seenView->hide();
                                     done();
                                 });
        };
    }
    // The context is both the leaving screen and the container, so it disappears only if it is on
    // screen, and only then does the presented controller appear.
    transition(context->transitions_, context, presented, context->appearance_, animated, steps);
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion)
{
    ViewController* context = presentationContext();
    // Called from a presented screen whose context presents nothing, the presenter is the one that
    // presented it, so the screen's own container is dismissed.
    ViewController* presenter = context->presented_ ? context : context->presenting_.data();
    if (!presenter || !presenter->presented_)
        return;
    const QPointer<ViewController> dismissed = presenter->presented_;
    // Dismissing a screen that itself presents others takes the whole chain; the topmost screen is
    // the one the user sees leave.
    ViewController* top = dismissed->topmostPresented();
    QList<QPointer<QWidget>> views;
    for (ViewController* c = dismissed; c; c = c->presented_)
        views.append(c->view_);
    // A presenter that only hosts what it presented stays hidden: what lies beneath it shows.
    const QPointer<QWidget> presenterView = presenter->seenContext()->view_;
    const QPointer<QWidget> topView = top->view_;
    // The presenter appears again presenting nothing, as it then finds itself.
    presenter->presented_ = nullptr;
    // The top presented view falls away from over the presenter's; those between go at once.
    const bool slides = animated && areAnimationsEnabled() && isOnScreen(top->appearance_) && topView;
    // Every view in the chain leaves its window except `kept`, the sliding top view, which leaves
    // once its slide ends.
    const auto hideViews = [views](const QWidget* kept) {
        for (const QPointer<QWidget>& view : views) {
            Window* window = Window::of(view);
            if (window && view != kept)
                window->hidePresentedView(view);
        }
    };
    TransitionSteps steps{.swapViews =
                              [=] {
                                  if (presenterView)
                                      presenterView->show();
                                  hideViews(slides ? topView.data() : nullptr);
                              },
                          .completion =
                              [dismissed, completion = std::move(completion)] {
                                  // Deletes the dismissed controller and, through it, the
                                  // controllers it presented, in a later turn. A controller that
                                  // is already gone is skipped.
                                  if (dismissed)
                                      dismissed->disposeLater();
                                  if (completion)
                                      completion();
                              }};
    if (slides) {
        steps.animate = [=](std::function<void()> done) {
            SlideTransition::run(topView, presenterView, SlideTransition::Edge::Bottom, 0.0, presenter,
                                 [hideViews, done = std::move(done)] {
                                     hideViews(nullptr);
                                     done();
                                 });
        };
    }
    // The top of the chain leaves and the presenter enters, judged by whether the top is on
    // screen, on the presenter's generation counter.
    transition(presenter->transitions_, top, presenter, top->appearance_, animated, steps);
}

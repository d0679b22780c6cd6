#include "platform/ui/NavigationController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/SwipeRecognizer.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>

NavigationController::NavigationController() = default;

NavigationController::NavigationController(std::unique_ptr<ViewController> root)
{
    adoptChild(std::move(root));
}

ViewController* NavigationController::topViewController() const
{
    const QList<ViewController*> stack = childViewControllers();
    return stack.isEmpty() ? nullptr : stack.last();
}

ViewController* NavigationController::visibleViewController() const
{
    ViewController* top = topViewController();
    if (top && top->presentedViewController())
        return top->presentedViewController();
    return top;
}

ViewController* NavigationController::seenAtOrBelow(ViewController* screen) const
{
    const QList<ViewController*> stack = childViewControllers();
    if (!stack.contains(screen))
        return screen;
    for (qsizetype i = stack.indexOf(screen); i >= 0; --i) {
        if (!stack.at(i)->isSeenThrough())
            return stack.at(i);
    }
    return nullptr;
}

ViewController* NavigationController::shownScreen() const
{
    return seenAtOrBelow(topViewController());
}

ViewController* NavigationController::screenSeenBelowTop() const
{
    const QList<ViewController*> stack = childViewControllers();
    return stack.size() > 1 ? seenAtOrBelow(stack.at(stack.size() - 2)) : nullptr;
}

bool NavigationController::isSeenThrough() const
{
    return !childViewControllers().isEmpty() && !shownScreen();
}

void NavigationController::pushViewController(std::unique_ptr<ViewController> controller, bool animated)
{
    if (!controller)
        return;
    ViewController* previousTop = topViewController();
    adoptChild(std::move(controller));
    settleStack(previousTop, {}, animated, Direction::Push);
}

void NavigationController::addChildViewController(std::unique_ptr<ViewController> child)
{
    pushViewController(std::move(child), false);
}

void NavigationController::popViewController(bool animated)
{
    popToIndex(childViewControllers().size() - 2, animated);
}

void NavigationController::popToRootViewController(bool animated)
{
    popToIndex(0, animated);
}

void NavigationController::popToViewController(ViewController* controller, bool animated)
{
    const qsizetype index = childViewControllers().indexOf(controller);
    if (index < 0) {
        Log::write(QStringLiteral("popToViewController: the controller is not in the navigation stack"));
        return;
    }
    popToIndex(index, animated);
}

void NavigationController::popToIndex(qsizetype index, bool animated)
{
    if (index < 0 || index >= childViewControllers().size() - 1)
        return;
    ViewController* previousTop = topViewController();
    settleStack(previousTop, takeChildren(index + 1), animated, Direction::Pop);
}

void NavigationController::setViewControllers(std::vector<std::unique_ptr<ViewController>> controllers,
                                              bool animated)
{
    ViewController* previousTop = topViewController();
    const QList<ViewController*> removed = takeChildren(0);
    for (std::unique_ptr<ViewController>& controller : controllers)
        adoptChild(std::move(controller));
    // Every screen of the new stack is new to it: it comes as a push, as in UIKit.
    settleStack(previousTop, removed, animated, Direction::Push);
}

// The stack already holds its new order here, so the screens' callbacks see it as it now is, and the bar
// they change is the new top's.
//
// The bar's look as the screens leave it: a screen coming back on top gets its own look back, with
// what it changes as it appears; a new screen starts from what the leaving one left, tidying done
// as it went included, and what the new one changes as it appears wins over that tidying.
//
// While the screens slide each carries its own bar; the tab bar hides at the start of a slide to a
// screen that hides it and shows again at the end of one back to where it shows.
void NavigationController::settleStack(ViewController* previousTop, const QList<ViewController*>& removed,
                                       bool animated, Direction direction)
{
    // The stack's slide under way ends first, so that the bars are kept as they rest and screens hear
    // in order.
    if (slide_)
        slide_->finish();
    dropStandIn();
    ViewController* top = topViewController();
    const bool slides = animated && areAnimationsEnabled() && appearance() == Appearance::Appeared && top &&
                        previousTop && previousTop != top && previousTop->isViewLoaded();
    std::optional<NavigationBarLook> ownLook;
    if (isViewLoaded() && top && previousTop != top) {
        if (OwnBar* shownBefore = previousTop ? ownBarOf(seenAtOrBelow(previousTop)) : nullptr)
            shownBefore->hidden = barHidden_;
        if (previousTop && !removed.contains(previousTop) && !previousTop->isSeenThrough())
            bars_[previousTop].statusBar = windowStatusBar();
        if (const OwnBar* own = ownBarOf(top))
            ownLook = own->bar->look();
        bar_ = barOf(top);
    }
    if (!slides || hidesTabBarOfTop())
        updateTabBar();
    struct Entry
    {
        std::optional<Look> before;
        std::optional<Look> after;
    };
    auto entry = std::make_shared<Entry>();
    TransitionSteps steps{
        .beforeEntering =
            [this, entry, ownLook] {
                restoreLookOf(shownScreen(), ownLook);
                if (bar_)
                    entry->before = currentLook();
            },
        .swapViews =
            [this, previousTop, entry] {
                showTopView(previousTop);
                if (bar_)
                    entry->after = currentLook();
            },
        .afterLeaving =
            [this, entry, returning = ownLook.has_value()] {
                if (entry->before && entry->after)
                    applyLook(returning ? *entry->after
                                        : currentLook().withChanges(*entry->before, *entry->after));
                if (const ViewController* shown = shownScreen())
                    setNavigationBarHidden(shown->prefersNavigationBarHidden());
                updateTabBar();
            },
        .completion =
            [this, removed, guarded = QList<QPointer<ViewController>>(removed.cbegin(), removed.cend())] {
                letGo(guarded);
                dropBarsOf(removed);
            }};
    if (slides) {
        steps.animate = [this, direction, previous = QPointer<ViewController>(previousTop)](
                            std::function<void()> done) { slide(direction, previous, std::move(done)); };
    }
    transition(transitionGeneration(), previousTop, top, appearance(), animated, steps);
}

// The removed screens go once they have slid away. A slide the finger let go of that did not run (a
// newer transition took over first) lets go of the views.
void NavigationController::letGo(const QList<QPointer<ViewController>>& removed)
{
    if (slide_ && !slide_->isAnimating() && !slide_->isFollowing()) {
        endSlide();
        hideCoveredViews(nullptr);
    }
    for (const QPointer<ViewController>& controller : removed) {
        if (controller)
            disposeChildLater(controller);
    }
}

void NavigationController::slide(Direction direction, ViewController* previousTop, std::function<void()> done)
{
    const bool push = direction == Direction::Push;
    // A pop the finger began slides on from where it was let go.
    if (!slide_) {
        ViewController* front = push ? topViewController() : previousTop;
        ViewController* back = seenAtOrBelow(push ? previousTop : topViewController());
        // Nothing moves where the screen that comes or goes is not seen, or where the one beside it
        // never showed on this stack (pushed from inside another push).
        if (!back || front->isSeenThrough() || !front->isViewLoaded() || !isOnStackView(back)) {
            done();
            return;
        }
        front->view()->show();
        back->view()->show();
        slide_ = new SlideTransition(front->view(), back->view(), SlideTransition::Edge::Right, this);
        slide_->setProgress(push ? 0.0 : 1.0);
        carryBars(back, front);
    }
    slide_->animateTo(push ? 1.0 : 0.0,
                      [this, previous = QPointer<ViewController>(previousTop), done = std::move(done)] {
                          endSlide();
                          hideCoveredViews(previous);
                          done();
                      });
}

bool NavigationController::isOnStackView(const ViewController* screen) const
{
    return screen->isViewLoaded() && screen->viewIfLoaded()->parentWidget() == viewIfLoaded();
}

void NavigationController::endSlide()
{
    if (!slide_)
        return;
    slide_->release();
    slide_->restore();
    slide_->deleteLater();
    slide_ = nullptr;
    showBars();
}

// While the screens slide each carries its own bar (or none), as on the phone: nothing of one screen's
// bar lies over the other. A tab bar that only the screen below shows rides with it too, under the
// screen that covers it.
void NavigationController::carryBars(ViewController* back, ViewController* front)
{
    if (!slide_ || !front)
        return;
    if (showsBar(back))
        slide_->carryWithBack(barOf(back));
    if (showsBar(front))
        slide_->carryWithFront(barOf(front));
    showBars();
    TabBarController* tabs = tabBarController();
    const qsizetype index = childViewControllers().indexOf(back);
    const bool frontHides = front->hidesBottomBarWhenPushed() || hidesTabBarOfTop();
    if (!tabs || !frontHides || index < 0 || hidesTabBarWith(index + 1))
        return;
    TabBar* bar = tabs->tabBar();
    if (!bar->isHiddenByOwner())
        slide_->carryWithBack(bar->grab(), view()->mapFrom(tabs->view(), bar->pos()));
}

bool NavigationController::canPopInteractively() const
{
    const ViewController* top = topViewController();
    return appearance() == Appearance::Appeared && !slide_ && screenSeenBelowTop() && top &&
           top->isViewLoaded() && !top->interactivePopDisabled() && !presentedViewController();
}

// Nobody hears of the swipe until it is let go past its point: a swipe given up changes nothing, and no
// screen loads again for it.
void NavigationController::beginInteractivePop()
{
    if (!canPopInteractively())
        return;
    ViewController* top = topViewController();
    ViewController* below = screenSeenBelowTop();
    QWidget* back = below->view();
    // Loading the screen below may have pushed another one.
    if (topViewController() != top)
        return;
    if (back->parentWidget() != view())
        back->setParent(view());
    back->setGeometry(contentRectOf(below));
    back->show();
    slide_ = new SlideTransition(top->view(), back, SlideTransition::Edge::Right, this);
    carryBars(below, top);
    slide_->follow([this] {
        endSlide();
        hideCoveredViews(nullptr);
    });
}

void NavigationController::updateInteractivePop(qreal distance)
{
    if (slide_ && slide_->isFollowing())
        slide_->setProgress(1.0 - distance / qMax(1, view()->width()));
}

void NavigationController::endInteractivePop(qreal distance, qreal velocity)
{
    if (!slide_ || !slide_->isFollowing())
        return;
    updateInteractivePop(distance);
    const bool completes =
        velocity >= kFlickSpeed || (velocity > -kFlickSpeed && distance > view()->width() / 2.0);
    if (!completes) {
        const auto settledBack = [this] {
            endSlide();
            hideCoveredViews(nullptr);
        };
        if (areAnimationsEnabled())
            slide_->animateTo(1.0, settledBack);
        else
            settledBack();
        return;
    }
    slide_->release();
    popViewController(true);
}

NavigationController::Look NavigationController::currentLook() const
{
    return {bar_->look(), windowStatusBar()};
}

StatusBarStyle NavigationController::windowStatusBar() const
{
    const Window* window = Window::of(viewIfLoaded());
    return window ? window->statusBarStyle() : StatusBarStyle::Default;
}

void NavigationController::applyLook(const Look& look)
{
    bar_->setLook(look.bar);
    applyStatusBar(look.statusBar);
}

// The status bar is the window's: only the stack on screen sets it.
void NavigationController::applyStatusBar(StatusBarStyle style)
{
    Window* window = Window::of(viewIfLoaded());
    if (window && appearance() != Appearance::Disappeared)
        window->setStatusBarStyle(style);
}

void NavigationController::restoreLookOf(ViewController* shown,
                                         const std::optional<NavigationBarLook>& ownLook)
{
    if (!shown)
        return;
    setNavigationBarHidden(shown->prefersNavigationBarHidden());
    if (ownLook && bar_)
        bar_->setLook(*ownLook);
    const auto own = bars_.find(shown);
    if (own != bars_.end() && own->statusBar) {
        applyStatusBar(*own->statusBar);
        own->statusBar.reset();
    }
}

NavigationController::OwnBar* NavigationController::ownBarOf(const ViewController* screen)
{
    const auto own = bars_.find(screen);
    return own != bars_.end() && own->bar ? &*own : nullptr;
}

NavigationBar* NavigationController::barOf(ViewController* screen)
{
    if (const OwnBar* own = ownBarOf(screen))
        return own->bar;
    NavigationBar* bar = makeBar();
    bars_[screen].bar = bar;
    if (screen)
        showItemOf(screen);
    return bar;
}

NavigationBar* NavigationController::makeBar()
{
    auto* bar = new NavigationBar(view());
    if (bar_)
        bar->setLook(bar_->look());
    bar->setGeometry(0, 0, view()->width(), NavigationBar::kHeight);
    bar->hide();
    connect(bar, &NavigationBar::backButtonClicked, this, [this] { popViewController(true); });
    return bar;
}

void NavigationController::dropBarsOf(const QList<ViewController*>& removed)
{
    for (const ViewController* screen : removed)
        delete bars_.take(screen).bar;
}

NavigationBar* NavigationController::navigationBarOf(const ViewController* screen)
{
    view();
    const QList<ViewController*> stack = childViewControllers();
    const auto onStack = std::find(stack.cbegin(), stack.cend(), screen);
    return onStack == stack.cend() ? nullptr : barOf(*onStack);
}

void NavigationController::showTopView(ViewController* previousTop)
{
    if (!isViewLoaded())
        return;
    ViewController* top = topViewController();
    // Loading a screen's view may push another screen over it (the trade page does): show the newest.
    while (top && top->view() && top != topViewController())
        top = topViewController();
    if (ViewController* shown = shownScreen()) {
        QWidget* content = shown->view();
        if (content->parentWidget() != view())
            content->setParent(view());
        placeTopView(content);
        showItemOf(shown);
        // A swipe let go slides on with the views stacked as they are.
        if (!(slide_ && slide_->moves(content)))
            content->stackUnder(barOf(shown));
        content->show();
    }
    hideCoveredViews(previousTop);
    showBars();
}

// A push from inside another one skips that push's swap: no screen below the shown one stays shown.
void NavigationController::hideCoveredViews(ViewController* previousTop)
{
    const ViewController* shown = shownScreen();
    const auto hide = [this, shown](const ViewController* screen) {
        QWidget* content = screen ? screen->viewIfLoaded() : nullptr;
        if (screen != shown && content && !(slide_ && slide_->moves(content)))
            content->hide();
    };
    hide(previousTop);
    for (const ViewController* below : childViewControllers())
        hide(below);
}

void NavigationController::placeTopView(QWidget* content)
{
    const QRect frame = contentRect();
    content->setGeometry(frame);
    if (slide_)
        slide_->setRestPosition(content, frame.topLeft());
}

void NavigationController::showItemOf(ViewController* screen)
{
    const QList<ViewController*> stack = childViewControllers();
    const qsizetype index = stack.indexOf(screen);
    ViewController* previous = index > 0 ? stack.at(index - 1) : nullptr;
    QString backTitle;
    if (previous) {
        NavigationItem* item = previous->navigationItem();
        backTitle = item->backButtonTitle().isNull() ? item->title() : item->backButtonTitle();
        // A long title would crowd the bar; the phone then shows a plain "back".
        if (backTitle.isEmpty() || backTitle.size() > 6)
            backTitle = QStringLiteral("返回");
    }
    barOf(screen)->setTopItem(screen->navigationItem(), previous != nullptr, backTitle);
}

void NavigationController::updateTabBar()
{
    if (TabBarController* tabs = tabBarController())
        tabs->updateTabBarVisibility();
}

bool NavigationController::hidesTabBarOfTop() const
{
    return hidesTabBarWith(childViewControllers().size());
}

bool NavigationController::hidesTabBarWith(qsizetype count) const
{
    const QList<ViewController*> stack =
        childViewControllers().first(std::min(count, childViewControllers().size()));
    return std::any_of(stack.cbegin() + std::min<qsizetype>(1, stack.size()), stack.cend(),
                       [](const ViewController* c) { return c->hidesBottomBarWhenPushed(); });
}

NavigationBar* NavigationController::navigationBar()
{
    view();
    if (!bar_) {
        bar_ = barOf(topViewController());
        showBars();
    }
    return bar_;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    Q_UNUSED(animated)
    barHidden_ = hidden;
    showBars();
    layoutChildViews();
}

bool NavigationController::showsBar(const ViewController* screen) const
{
    if (screen == shownScreen())
        return !barHidden_;
    const auto own = bars_.constFind(screen);
    const std::optional<bool> hidden = own != bars_.cend() ? own->hidden : std::nullopt;
    return !hidden.value_or(screen->prefersNavigationBarHidden());
}

void NavigationController::showBars()
{
    const ViewController* shown = shownScreen();
    for (auto own = bars_.cbegin(); own != bars_.cend(); ++own) {
        NavigationBar* bar = own->bar;
        if (!bar)
            continue;
        const bool shows = slide_ ? slide_->carries(bar) : own.key() == shown && !barHidden_;
        if (shows)
            fitBackdrop(bar, own.key());
        bar->setVisible(shows);
    }
}

// A screen laid out below its bar has the stack's own background behind the bar, as at rest, wherever
// it slides.
void NavigationController::fitBackdrop(NavigationBar* bar, const ViewController* screen) const
{
    const QWidget* stack = viewIfLoaded();
    const bool overContent = !screen || screen->extendsUnderNavigationBar() || !stack->autoFillBackground();
    bar->setBackdrop(overContent ? QColor() : stack->palette().color(QPalette::Window));
}

// The whole stack slides away (under a presentation, or presented and dismissed): it keeps its bar as it
// showed, and what its top screen does to the bar as it goes lands on a stand-in until the stack has
// gone or comes back.
void NavigationController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (animated && areAnimationsEnabled() && bar_ && !standIn_) {
        standIn_ = makeBar();
        bar_ = standIn_;
    }
}

void NavigationController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    dropStandIn();
}

void NavigationController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    dropStandIn();
}

// What the screens did to the stand-in is the top's bar's look from now on, out of sight.
void NavigationController::dropStandIn()
{
    if (!standIn_)
        return;
    const NavigationBarLook look = standIn_->look();
    delete standIn_;
    bar_ = barOf(topViewController());
    bar_->setLook(look);
}

TabBarItem* NavigationController::tabBarItem()
{
    const QList<ViewController*> stack = childViewControllers();
    return stack.isEmpty() ? ViewController::tabBarItem() : stack.first()->tabBarItem();
}

void NavigationController::loadView()
{
    ViewController::loadView();
    new SwipeRecognizer(
        view(),
        // The bar included: it never scrolls sideways, so a drag along it is the swipe's.
        {.canStart = [this](QPointF) { return canSwipeBack(); },
         .began = [this] { beginInteractivePop(); },
         .moved = [this](qreal distance) { updateInteractivePop(distance); },
         .ended = [this](qreal distance, qreal velocity) { endInteractivePop(distance, velocity); }},
        this);
    layoutChildViews();
}

// The first top screen gets the bar as it prefers, as every later one does when it comes on top.
void NavigationController::loadChildViews()
{
    if (const ViewController* top = topViewController())
        setNavigationBarHidden(top->prefersNavigationBarHidden());
    showTopView(nullptr);
}

bool NavigationController::canSwipeBack() const
{
    const ViewController* top = topViewController();
    return childViewControllers().size() > 1 && top && !top->interactivePopDisabled() &&
           !presentedViewController();
}

QRect NavigationController::contentRect() const
{
    const QRect bounds = viewIfLoaded() ? viewIfLoaded()->rect() : QRect();
    const ViewController* shown = shownScreen();
    const bool underBar = barHidden_ || (shown && shown->extendsUnderNavigationBar());
    return bounds.adjusted(0, underBar ? 0 : NavigationBar::kHeight, 0, 0);
}

QRect NavigationController::contentRectOf(const ViewController* screen) const
{
    const QRect bounds = viewIfLoaded() ? viewIfLoaded()->rect() : QRect();
    const bool underBar = screen->prefersNavigationBarHidden() || screen->extendsUnderNavigationBar();
    return bounds.adjusted(0, underBar ? 0 : NavigationBar::kHeight, 0, 0);
}

// The bars only change their width: while screens slide, the slide places the bars it carries.
void NavigationController::layoutChildViews()
{
    if (!isViewLoaded())
        return;
    for (const OwnBar& own : std::as_const(bars_)) {
        if (own.bar)
            own.bar->resize(view()->width(), NavigationBar::kHeight);
    }
    ViewController* shown = shownScreen();
    if (shown && shown->isViewLoaded())
        placeTopView(shown->view());
}

QList<ViewController*> NavigationController::appearanceChildren() const
{
    ViewController* top = topViewController();
    return top ? QList<ViewController*>{top} : QList<ViewController*>{};
}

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

// The stack already holds its new order here, so the screens' callbacks see it as it now is.
//
// The bar's look as the screens leave it: a screen coming back on top gets its own look back, with
// what it changes as it appears; a new screen starts from what the leaving one left, tidying done
// as it went included, and what the new one changes as it appears wins over that tidying.
//
// While the screens slide the bar already shows the new top's items; the tab bar hides at the start
// of a slide to a screen that hides it and shows again at the end of one back to where it shows.
void NavigationController::settleStack(ViewController* previousTop, const QList<ViewController*>& removed,
                                       bool animated, Direction direction)
{
    // The stack's slide under way ends first, so that the bar is kept as it rests and screens hear in
    // order.
    if (slide_)
        slide_->finish();
    for (const ViewController* controller : removed) {
        coveredLooks_.remove(controller);
        coveredBars_.remove(controller);
    }
    ViewController* top = topViewController();
    if (bar_ && previousTop && previousTop != top && !removed.contains(previousTop) &&
        !previousTop->isSeenThrough()) {
        coveredLooks_.insert(previousTop, currentLook());
        keepCoveredBar(previousTop);
    }
    const bool slides = animated && areAnimationsEnabled() && appearance() == Appearance::Appeared && top &&
                        previousTop && previousTop != top && previousTop->isViewLoaded();
    if (!slides || hidesTabBarOfTop())
        updateTabBar();
    struct Entry
    {
        bool returning = false;
        std::optional<Look> before;
        std::optional<Look> after;
    };
    auto entry = std::make_shared<Entry>();
    TransitionSteps steps{
        .beforeEntering =
            [this, entry] {
                entry->returning = restoreLookOf(shownScreen());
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
            [this, entry] {
                if (entry->before && entry->after)
                    applyLook(entry->returning ? *entry->after
                                               : currentLook().withChanges(*entry->before, *entry->after));
                if (const ViewController* shown = shownScreen())
                    setNavigationBarHidden(shown->prefersNavigationBarHidden());
                updateTabBar();
            },
        .completion = [this, removed = QList<QPointer<ViewController>>(removed.cbegin(),
                                                                       removed.cend())] { letGo(removed); }};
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
    slide_->animateTo(direction == Direction::Push ? 1.0 : 0.0,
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
}

// The bar as it shows now, kept for the covered screen: should the screen that covers it hide the bar,
// the bar comes back beside the covered one while a swipe slides them. Whether it will is known only
// once the new top has loaded, which the transition does later.
void NavigationController::keepCoveredBar(const ViewController* covered)
{
    if (appearance() == Appearance::Appeared && !bar_->isHidden())
        coveredBars_.insert(covered, bar_->grab());
}

// While the screens slide each keeps its bars, as on the phone: a bar that only the screen below shows
// rides with it as a picture, under the screen that covers it.
void NavigationController::carryBars(const ViewController* back, const ViewController* front)
{
    if (!slide_ || !front)
        return;
    if (bar_ && bar_->isHidden() && coveredBars_.contains(back))
        slide_->carryWithBack(coveredBars_.value(back), bar_->pos());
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
    const Window* window = Window::of(viewIfLoaded());
    return {bar_->look(), window ? window->statusBarStyle() : StatusBarStyle::Default};
}

void NavigationController::applyLook(const Look& look)
{
    bar_->setLook(look.bar);
    // The status bar is the window's: only the stack on screen sets it.
    Window* window = Window::of(viewIfLoaded());
    if (window && appearance() != Appearance::Disappeared)
        window->setStatusBarStyle(look.statusBar);
}

bool NavigationController::restoreLookOf(ViewController* top)
{
    if (!top)
        return false;
    setNavigationBarHidden(top->prefersNavigationBarHidden());
    coveredBars_.remove(top);
    const auto covered = coveredLooks_.constFind(top);
    if (covered == coveredLooks_.cend())
        return false;
    applyLook(*covered);
    coveredLooks_.erase(covered);
    return true;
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
        // Beside the finger it already lies under the screen that goes.
        if (bar_ && !(slide_ && slide_->moves(content)))
            content->stackUnder(bar_);
        content->show();
    }
    hideCoveredViews(previousTop);
    updateNavigationBar();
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

void NavigationController::updateNavigationBar()
{
    if (!bar_)
        return;
    const QList<ViewController*> stack = childViewControllers();
    ViewController* shown = shownScreen();
    const qsizetype index = stack.indexOf(shown);
    ViewController* previous = index > 0 ? stack.at(index - 1) : nullptr;
    QString backTitle;
    if (previous) {
        NavigationItem* item = previous->navigationItem();
        backTitle = item->backButtonTitle().isNull() ? item->title() : item->backButtonTitle();
        // A long title would crowd the bar; the phone then shows a plain "back".
        if (backTitle.isEmpty() || backTitle.size() > 6)
            backTitle = QStringLiteral("返回");
    }
    bar_->setTopItem(shown ? shown->navigationItem() : nullptr, previous != nullptr, backTitle);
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
    return bar_;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    Q_UNUSED(animated)
    barHidden_ = hidden;
    if (bar_)
        bar_->setHidden(hidden);
    layoutChildViews();
}

TabBarItem* NavigationController::tabBarItem()
{
    const QList<ViewController*> stack = childViewControllers();
    return stack.isEmpty() ? ViewController::tabBarItem() : stack.first()->tabBarItem();
}

void NavigationController::loadView()
{
    ViewController::loadView();
    bar_ = new NavigationBar(view());
    bar_->setHidden(barHidden_);
    connect(bar_, &NavigationBar::backButtonClicked, this, [this] { popViewController(true); });
    new SwipeRecognizer(
        view(),
        {.canStart = [this](QPointF point) { return canSwipeBack(point); },
         .began = [this] { beginInteractivePop(); },
         .moved = [this](qreal distance) { updateInteractivePop(distance); },
         .ended = [this](qreal distance, qreal velocity) { endInteractivePop(distance, velocity); }},
        this);
    layoutChildViews();
}

void NavigationController::loadChildViews()
{
    showTopView(nullptr);
}

bool NavigationController::canSwipeBack(QPointF point) const
{
    const ViewController* top = topViewController();
    return childViewControllers().size() > 1 && top && !top->interactivePopDisabled() &&
           contentRect().contains(point.toPoint()) && !presentedViewController();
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

void NavigationController::layoutChildViews()
{
    if (!bar_)
        return;
    bar_->setGeometry(0, 0, view()->width(), NavigationBar::kHeight);
    bar_->raise();
    ViewController* shown = shownScreen();
    if (shown && shown->isViewLoaded())
        placeTopView(shown->view());
}

QList<ViewController*> NavigationController::appearanceChildren() const
{
    ViewController* top = topViewController();
    return top ? QList<ViewController*>{top} : QList<ViewController*>{};
}

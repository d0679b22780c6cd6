#include "platform/ui/NavigationController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/SwipeRecognizer.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

#include <QLabel>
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
// While the screens slide each rides with a picture of its own bar (carryBars), and the real bar,
// already the new top's, shows once they rest; the tab bar hides at the start of a slide to a screen
// that hides it and shows again at the end of one back to where it shows.
void NavigationController::settleStack(ViewController* previousTop, const QList<ViewController*>& removed,
                                       bool animated, Direction direction)
{
    // The stack's slide under way ends first, so that the bar is kept as it rests and screens hear in
    // order.
    if (slide_)
        slide_->finish();
    for (const ViewController* controller : removed) {
        coveredLooks_.remove(controller);
        barPictures_.forget(controller);
    }
    ViewController* top = topViewController();
    const bool slides = animated && areAnimationsEnabled() && appearance() == Appearance::Appeared && top &&
                        previousTop && previousTop != top && previousTop->isViewLoaded();
    const bool covers = bar_ && previousTop && previousTop != top && !removed.contains(previousTop) &&
                        !previousTop->isSeenThrough();
    // The leaving screen's bar as it shows, before the screens' calls change the bar.
    const QPixmap leavingBar = covers || slides ? barPictures_.take(seenAtOrBelow(previousTop)) : QPixmap();
    if (covers) {
        coveredLooks_.insert(previousTop, currentLook());
        barPictures_.keepCovered(previousTop, leavingBar);
    }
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
        steps.animate = [this, direction, previous = QPointer<ViewController>(previousTop),
                         leavingBar](std::function<void()> done) {
            slide(direction, previous, leavingBar, std::move(done));
        };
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

// The entering screen's bar is taken once it has heard it will appear and the bar shows its items.
void NavigationController::slide(Direction direction, ViewController* previousTop, const QPixmap& leavingBar,
                                 std::function<void()> done)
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
        const QPixmap enteringBar = barPictures_.take(push ? front : back);
        front->view()->show();
        back->view()->show();
        slide_ = new SlideTransition(front->view(), back->view(), SlideTransition::Edge::Right, this);
        slide_->setProgress(push ? 0.0 : 1.0);
        if (push)
            carryBars({back, leavingBar}, {front, enteringBar});
        else
            carryBars({back, enteringBar}, {front, leavingBar});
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
    showBarAsPreferred();
}

// While the screens slide each carries its own bars, as on the phone: its navigation bar (or none) rides
// with it, so nothing of one screen's bar lies over the other, and the real bar waits hidden until they
// rest. A tab bar that only the screen below shows rides with it too, under the screen that covers it.
void NavigationController::carryBars(const SlidingScreen& back, const SlidingScreen& front)
{
    if (!slide_ || !front.screen)
        return;
    QLabel* backBar = back.bar.isNull() ? nullptr : slide_->carryWithBack(back.bar, bar_->pos());
    QLabel* frontBar = front.bar.isNull() ? nullptr : slide_->carryWithFront(front.bar, bar_->pos());
    keepTopBarCurrent(back.screen == shownScreen() ? backBar : frontBar);
    showBarAsPreferred();
    TabBarController* tabs = tabBarController();
    const qsizetype index = childViewControllers().indexOf(back.screen);
    const bool frontHides = front.screen->hidesBottomBarWhenPushed() || hidesTabBarOfTop();
    if (!tabs || !frontHides || index < 0 || hidesTabBarWith(index + 1))
        return;
    TabBar* bar = tabs->tabBar();
    if (!bar->isHiddenByOwner())
        slide_->carryWithBack(bar->grab(), view()->mapFrom(tabs->view(), bar->pos()));
}

// The bar holds the top screen's item while the screens slide: what changes of it meanwhile (a title a
// reply sets, the look the screen below leaves as it goes) shows in the picture its screen carries, as on
// the phone, until another screen is on top (a swipe let go past half).
void NavigationController::keepTopBarCurrent(QLabel* picture)
{
    ViewController* top = shownScreen();
    if (!picture || !top)
        return;
    NavigationItem* item = top->navigationItem();
    const auto redraw = [this, item, top = QPointer<ViewController>(top), shown = QPointer<QLabel>(picture)] {
        if (shown && top && top == shownScreen() && bar_->topItem() == item)
            shown->setPixmap(barPictures_.render(top));
    };
    connect(item, &NavigationItem::changed, slide_.data(), redraw);
    connect(bar_, &NavigationBar::lookChanged, slide_.data(), redraw);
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
    const QPixmap topBar = barPictures_.take(top);
    slide_ = new SlideTransition(top->view(), back, SlideTransition::Edge::Right, this);
    carryBars({below, barPictures_.covered(below)}, {top, topBar});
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
    barPictures_.forget(top);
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
        // A swipe let go slides on with the views stacked as they are.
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
    showBarAsPreferred();
    layoutChildViews();
}

void NavigationController::showBarAsPreferred()
{
    if (bar_)
        bar_->setHidden(barHidden_ || slide_ || barPictures_.holds());
}

// The whole stack slides away (under a presentation, or presented and dismissed): it keeps its bar as it
// showed, whatever its top screen does to the bar as it goes.
void NavigationController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (animated && areAnimationsEnabled() && bar_) {
        barPictures_.hold(shownScreen());
        showBarAsPreferred();
    }
}

void NavigationController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    barPictures_.release();
    showBarAsPreferred();
}

void NavigationController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    barPictures_.release();
    showBarAsPreferred();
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
    barPictures_.attach(bar_, view());
    bar_->setHidden(barHidden_);
    connect(bar_, &NavigationBar::backButtonClicked, this, [this] { popViewController(true); });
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

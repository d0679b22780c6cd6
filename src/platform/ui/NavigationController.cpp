#include "platform/ui/NavigationController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SwipeRecognizer.h"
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

void NavigationController::pushViewController(std::unique_ptr<ViewController> controller, bool animated)
{
    if (!controller)
        return;
    ViewController* previousTop = topViewController();
    adoptChild(std::move(controller));
    settleStack(previousTop, {}, animated);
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
    settleStack(previousTop, takeChildren(index + 1), animated);
}

void NavigationController::setViewControllers(std::vector<std::unique_ptr<ViewController>> controllers,
                                              bool animated)
{
    ViewController* previousTop = topViewController();
    const QList<ViewController*> removed = takeChildren(0);
    for (std::unique_ptr<ViewController>& controller : controllers)
        adoptChild(std::move(controller));
    settleStack(previousTop, removed, animated);
}

// The stack already holds its new order here, so the screens' callbacks see it as it now is.
//
// The bar's look as the screens leave it: a screen coming back on top gets its own look back, with
// what it changes as it appears; a new screen starts from what the leaving one left, tidying done
// as it went included, and what the new one changes as it appears wins over that tidying.
void NavigationController::settleStack(ViewController* previousTop, const QList<ViewController*>& removed,
                                       bool animated)
{
    for (const ViewController* controller : removed)
        coveredLooks_.remove(controller);
    ViewController* top = topViewController();
    if (bar_ && previousTop && previousTop != top && !removed.contains(previousTop))
        coveredLooks_.insert(previousTop, currentLook());
    updateTabBar();
    struct Entry
    {
        bool returning = false;
        std::optional<Look> before;
        std::optional<Look> after;
    };
    auto entry = std::make_shared<Entry>();
    transition(transitionGeneration(), previousTop, top, appearance(), animated,
               {.beforeEntering =
                    [this, top, entry] {
                        entry->returning = restoreLookOf(top);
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
                    [this, top, entry] {
                        if (entry->before && entry->after)
                            applyLook(entry->returning
                                          ? *entry->after
                                          : currentLook().withChanges(*entry->before, *entry->after));
                        if (top)
                            setNavigationBarHidden(top->prefersNavigationBarHidden());
                        updateTabBar();
                    }});
    for (ViewController* controller : removed)
        disposeChildLater(controller);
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
    if (top) {
        QWidget* content = top->view();
        if (content->parentWidget() != view())
            content->setParent(view());
        content->setGeometry(contentRect());
        if (bar_)
            content->stackUnder(bar_);
        content->show();
    }
    if (previousTop && previousTop != top && previousTop->isViewLoaded())
        previousTop->view()->hide();
    // A push from inside another one skips that push's swap: no screen below the top stays shown.
    for (ViewController* below : childViewControllers()) {
        if (below != top && below->isViewLoaded())
            below->view()->hide();
    }
    updateNavigationBar();
}

void NavigationController::updateNavigationBar()
{
    if (!bar_)
        return;
    const QList<ViewController*> stack = childViewControllers();
    ViewController* top = topViewController();
    ViewController* previous = stack.size() > 1 ? stack.at(stack.size() - 2) : nullptr;
    QString backTitle;
    if (previous) {
        NavigationItem* item = previous->navigationItem();
        backTitle = item->backButtonTitle().isNull() ? item->title() : item->backButtonTitle();
        // A long title would crowd the bar; the phone then shows a plain "back".
        if (backTitle.isEmpty() || backTitle.size() > 6)
            backTitle = QStringLiteral("返回");
    }
    bar_->setTopItem(top ? top->navigationItem() : nullptr, previous != nullptr, backTitle);
}

void NavigationController::updateTabBar()
{
    if (TabBarController* tabs = tabBarController())
        tabs->updateTabBarVisibility();
}

bool NavigationController::hidesTabBarOfTop() const
{
    const QList<ViewController*> stack = childViewControllers();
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
    new SwipeRecognizer(view(),
                        {.canStart = [this](QPointF point) { return canSwipeBack(point); },
                         .ended =
                             [this](qreal distance, qreal) {
                                 if (distance > view()->width() / 3.0)
                                     popViewController(true);
                             }},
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
    const ViewController* top = topViewController();
    const bool underBar = barHidden_ || (top && top->extendsUnderNavigationBar());
    return bounds.adjusted(0, underBar ? 0 : NavigationBar::kHeight, 0, 0);
}

void NavigationController::layoutChildViews()
{
    if (!bar_)
        return;
    bar_->setGeometry(0, 0, view()->width(), NavigationBar::kHeight);
    bar_->raise();
    ViewController* top = topViewController();
    if (top && top->isViewLoaded())
        top->view()->setGeometry(contentRect());
}

QList<ViewController*> NavigationController::appearanceChildren() const
{
    ViewController* top = topViewController();
    return top ? QList<ViewController*>{top} : QList<ViewController*>{};
}

/*
 * Holds the tabs as child view controllers and keeps the selected index, the TabBar and the shown
 * view in step. Each selection change goes through select. select updates the bar and its
 * visibility, then runs a transition whose swap step shows the new tab's view and hides the old
 * one. The TabBar exists only after loadView, so refreshItems, updateTabBarVisibility and
 * layoutChildViews do nothing until then; tabBar() loads the view to create it. A selectedIndex_
 * of -1 means no tab is selected.
 */
#include "platform/ui/TabBarController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"

#include <QWidget>

TabBarController::TabBarController() = default;

void TabBarController::setViewControllers(std::vector<std::unique_ptr<ViewController>> controllers)
{
    // Captured before the children are taken, so the transition still knows which controller is
    // leaving.
    ViewController* previous = selectedViewController();
    const QList<ViewController*> removed = takeChildren(0);
    for (std::unique_ptr<ViewController>& controller : controllers)
        adoptChild(std::move(controller));
    refreshItems();
    // An empty list leaves no selection (-1), and selectedViewController() then returns nullptr.
    select(childViewControllers().isEmpty() ? -1 : 0, previous);
    // Removed controllers are disposed only after the selection has moved off them, so the
    // transition can still refer to previous.
    for (ViewController* controller : removed)
        disposeChildLater(controller);
}

void TabBarController::addChildViewController(std::unique_ptr<ViewController> child)
{
    if (!child)
        return;
    adoptChild(std::move(child));
    refreshItems();
    // Only the first tab added to an empty controller becomes selected; later additions keep the
    // current selection.
    if (selectedIndex_ < 0)
        select(0, nullptr);
}

ViewController* TabBarController::selectedViewController() const
{
    const QList<ViewController*> tabs = childViewControllers();
    // The range check also covers an index that outlived a change to the children.
    return selectedIndex_ >= 0 && selectedIndex_ < tabs.size() ? tabs.at(selectedIndex_) : nullptr;
}

void TabBarController::setSelectedIndex(int index)
{
    if (index == selectedIndex_)
        return;
    // Negative indexes are rejected here as well; the selection stays as it was.
    if (index < 0 || index >= childViewControllers().size()) {
        Log::write(QStringLiteral("setSelectedIndex: no tab %1").arg(index));
        return;
    }
    select(index, selectedViewController());
}

void TabBarController::setSelectedViewController(ViewController* controller)
{
    const qsizetype index = childViewControllers().indexOf(controller);
    if (index >= 0)
        setSelectedIndex(static_cast<int>(index));
}

void TabBarController::select(int index, ViewController* previous)
{
    // Stored before the transition, so selectedViewController() already returns the incoming tab.
    selectedIndex_ = index;
    if (tabBar_)
        tabBar_->setSelectedIndex(index);
    updateTabBarVisibility();
    // The views are swapped only inside the transition's swapViews step, through showSelectedView.
    transition(transitionGeneration(), previous, selectedViewController(), appearance(), false,
               {.swapViews = [this, previous] { showSelectedView(previous); }});
}

void TabBarController::showSelectedView(ViewController* previous)
{
    // Before the view is loaded there is nothing to place; loadChildViews calls this again once it
    // is loaded.
    if (!isViewLoaded())
        return;
    ViewController* selected = selectedViewController();
    if (selected) {
        QWidget* content = selected->view();
        // Reparents only when needed, then sizes the view to the area above the bar and keeps it
        // below the bar.
        if (content->parentWidget() != view())
            content->setParent(view());
        content->setGeometry(contentRect());
        content->stackUnder(tabBar_);
        content->show();
    }
    // Re-showing the same controller must not hide it, so the previous view is hidden only when it
    // is a different, loaded controller.
    if (previous && previous != selected && previous->isViewLoaded())
        previous->view()->hide();
}

void TabBarController::refreshItems()
{
    if (!tabBar_)
        return;
    QList<TabBarItem*> items;
    for (ViewController* tab : childViewControllers())
        items.append(tab->tabBarItem());
    tabBar_->setItems(items);
    // Reapplies the stored selection after the items are replaced.
    tabBar_->setSelectedIndex(selectedIndex_);
}

void TabBarController::updateTabBarVisibility()
{
    if (!tabBar_)
        return;
    // Tabs that are not navigation controllers give nullptr here, which shows the bar and clears
    // suppression.
    auto* navigation = qobject_cast<NavigationController*>(selectedViewController());
    // A tab's first screen always has the bar, whatever the screens that were above it did to it.
    if (!navigation || navigation->viewControllers().size() <= 1)
        tabBar_->setHidden(false);
    // Suppression is recomputed on every call, independently of the hidden flag set above.
    tabBar_->setSuppressed(navigation && navigation->hidesTabBarOfTop());
}

TabBar* TabBarController::tabBar()
{
    // Called only for its side effect: loading the view runs loadView, which creates tabBar_.
    view();
    return tabBar_;
}

void TabBarController::loadView()
{
    ViewController::loadView();
    tabBar_ = new TabBar(view());
    // Showing or hiding the bar changes the content height, so the views are laid out again.
    connect(tabBar_, &TabBar::visibilityChanged, this, &TabBarController::layoutChildViews);
    connect(tabBar_, &TabBar::itemTapped, this, [this](int index) {
        setSelectedIndex(index);
        // After setSelectedIndex the indexes match both for a newly selected tab and for a tap on
        // the selected one, so the signal fires in both cases; a rejected index does not match.
        if (index == selectedIndex_)
            Q_EMIT didSelectViewController(selectedViewController());
    });
    refreshItems();
    updateTabBarVisibility();
    layoutChildViews();
}

void TabBarController::loadChildViews()
{
    showSelectedView(nullptr);
}

QRect TabBarController::contentRect() const
{
    const QRect bounds = viewIfLoaded() ? viewIfLoaded()->rect() : QRect();
    // With the bar showing, the content loses TabBar::kHeight at the bottom; with the bar hidden,
    // the tab gets the whole view.
    return tabBar_ && tabBar_->isShowing() ? bounds.adjusted(0, 0, 0, -TabBar::kHeight) : bounds;
}

void TabBarController::layoutChildViews()
{
    if (!tabBar_)
        return;
    // Assumes the view is loaded, which holds because tabBar_ is only created in loadView.
    const QWidget* bounds = viewIfLoaded();
    tabBar_->setGeometry(0, bounds->height() - TabBar::kHeight, bounds->width(), TabBar::kHeight);
    // Keeps the bar above the content views after they are restacked.
    tabBar_->raise();
    ViewController* selected = selectedViewController();
    if (selected && selected->isViewLoaded())
        selected->view()->setGeometry(contentRect());
}

QList<ViewController*> TabBarController::appearanceChildren() const
{
    ViewController* selected = selectedViewController();
    // Only the selected tab takes part in appearance calls.
    return selected ? QList<ViewController*>{selected} : QList<ViewController*>{};
}

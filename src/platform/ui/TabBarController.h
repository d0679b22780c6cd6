#pragma once

#include "platform/ui/ViewController.h"

#include <vector>

class TabBar;

// Tabs over a 49-point tab bar. Each child is a tab, in the order added; the first one added is
// selected. Only the selected tab's view is loaded and shown; while the tab bar is hidden the tab
// takes the full height.
class TabBarController : public ViewController
{
    Q_OBJECT

public:
    TabBarController();

    void setViewControllers(std::vector<std::unique_ptr<ViewController>> controllers);
    // Adds a tab.
    void addChildViewController(std::unique_ptr<ViewController> child) override;
    QList<ViewController*> viewControllers() const { return childViewControllers(); }

    int selectedIndex() const { return selectedIndex_; }
    // Selecting the selected tab again, or an index out of range, does nothing.
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;
    void setSelectedViewController(ViewController* controller);

    TabBar* tabBar();
    // Hides the tab bar while the selected tab's navigation stack asks for it; shows it on a tab's
    // first screen.
    void updateTabBarVisibility();

Q_SIGNALS:
    // A tab chosen on the default tab bar.
    void didSelectViewController(ViewController* controller);

protected:
    void loadView() override;
    void loadChildViews() override;
    QList<ViewController*> appearanceChildren() const override;
    void layoutChildViews() override;

private:
    void select(int index, ViewController* previous);
    void showSelectedView(ViewController* previous);
    void refreshItems();
    QRect contentRect() const;

    int selectedIndex_ = -1;
    QPointer<TabBar> tabBar_;
};

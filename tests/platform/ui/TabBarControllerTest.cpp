/*
 * Builds a tab bar controller of three recording screens as the window's root and checks what
 * happens when the selection changes. Each screen appends its lifecycle calls to one shared
 * journal, and the tests compare that journal's order. Other tests cover the bar's buttons, the
 * bar laid out 49 high under the content in a 375 by 667 window, and the replacing of all the
 * tabs.
 */
#include "platform/ui/TabBarController.h"

#include "RecordingController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarButton.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QAbstractButton>

class TabBarControllerTest : public UiTest
{
protected:
    // Tabs "首页" (screen A in a navigation controller), "逛逛" (B in one) and "我的" (C, bare).
    TabBarController* showTabs()
    {
        auto tabs = std::make_unique<TabBarController>();
        // These titles are the button labels that tapButton and shows look up by text.
        const QStringList titles{QStringLiteral("首页"), QStringLiteral("逛逛"), QStringLiteral("我的")};
        for (int i = 0; i < 3; ++i) {
            // The screens are named from u'A' + i, so i = 2 gives "C".
            auto screen = recording(QString(QChar(u'A' + i)), journal);
            screen->tabBarItem()->setTitle(titles.at(i));
            // The first two tabs sit inside navigation controllers and the third does not; the
            // journal entries come out the same for both kinds.
            if (i < 2)
                tabs->addChildViewController(std::make_unique<NavigationController>(std::move(screen)));
            else
                tabs->addChildViewController(std::move(screen));
        }
        return setRoot(std::move(tabs));
    }

    // Every recording screen writes to this journal; tests dereference it to compare and clear it
    // between steps.
    Journal journal = newJournal();
};

TEST_F(TabBarControllerTest, FirstTabStartsSelectedAndOnlyItsScreenLoads)
{
    TabBarController* tabs = showTabs();
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // B and C do not load here; B:didLoad first appears when tab 1 is selected.
    EXPECT_EQ(*journal, (QStringList{"A:didLoad", "A:willAppear", "A:didAppear"}));
    EXPECT_EQ(visibleTexts().mid(visibleTexts().size() - 3),
              (QStringList{QStringLiteral("首页"), QStringLiteral("逛逛"), QStringLiteral("我的")}));
}

TEST_F(TabBarControllerTest, SwitchingTabsTellsTheOldTopToGoAndTheNewOneToCome)
{
    TabBarController* tabs = showTabs();
    journal->clear();

    tabs->setSelectedIndex(1);
    // The new screen loads before anything else; then the old willDisappear comes before the new
    // willAppear, and didDisappear comes before didAppear.
    EXPECT_EQ(*journal,
              (QStringList{"B:didLoad", "A:willDisappear", "B:willAppear", "A:didDisappear", "B:didAppear"}));

    journal->clear();
    tabs->setSelectedIndex(1);
    // 7 is past the three tabs, so it is only logged.
    tabs->setSelectedIndex(7);
    EXPECT_TRUE(journal->isEmpty()) << "reselecting, or an index out of range, does nothing";
    EXPECT_TRUE(logContains(QStringLiteral("no tab 7")));

    // A tap on a button selects its tab just as setSelectedIndex does.
    ASSERT_TRUE(tapButton(QStringLiteral("我的")));
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(*journal,
              (QStringList{"C:didLoad", "B:willDisappear", "C:willAppear", "B:didDisappear", "C:didAppear"}));
    EXPECT_TRUE(tabs->selectedViewController()->view()->isVisible());
    EXPECT_FALSE(tabs->viewControllers().at(1)->view()->isVisible());
}

TEST_F(TabBarControllerTest, DefaultButtonsGiveWayToABarLaidOverThem)
{
    TabBarController* tabs = showTabs();
    TabBar* bar = tabs->tabBar();
    ASSERT_EQ(bar->buttons().size(), 3);
    // 375 split over 3 buttons gives 125 each.
    EXPECT_EQ(bar->buttons().at(1)->width(), 125);

    // As a screen with its own bar does: remove the controls, keep its own plain widget.
    auto* ownBar = new QWidget(bar);
    ownBar->setObjectName(QStringLiteral("ownBar"));
    ownBar->setGeometry(bar->rect());
    ownBar->show();
    // deleteLater takes effect only at the processEvents below.
    for (QAbstractButton* control : bar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        control->deleteLater();
    processEvents();

    // buttons() drops buttons that have been deleted.
    EXPECT_TRUE(bar->buttons().isEmpty());
    // Selection by index still works with no buttons.
    tabs->setSelectedIndex(2);
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_NE(findVisible(QStringLiteral("ownBar")), nullptr);
    EXPECT_FALSE(shows(QStringLiteral("逛逛")));
}

TEST_F(TabBarControllerTest, HiddenTabBarLetsTheTabTakeTheFullHeight)
{
    TabBarController* tabs = showTabs();
    QWidget* content = tabs->selectedViewController()->view();
    // 667 - 49 = 618 is left for the content above the bar.
    EXPECT_EQ(content->geometry(), QRect(0, 0, 375, 667 - 49));
    EXPECT_EQ(tabs->tabBar()->geometry(), QRect(0, 667 - 49, 375, 49));

    // Hiding the bar lays the content out again at once, with no event processing.
    tabs->tabBar()->setHidden(true);
    EXPECT_EQ(content->geometry(), QRect(0, 0, 375, 667));
    tabs->tabBar()->show();
    EXPECT_EQ(content->geometry(), QRect(0, 0, 375, 667 - 49));
}

TEST_F(TabBarControllerTest, ReplacingTheTabsDeletesTheOldOnes)
{
    TabBarController* tabs = showTabs();
    // The QPointer becomes null once A's controller is deleted.
    QPointer<ViewController> oldFirst = tabs->viewControllers().first();
    std::vector<std::unique_ptr<ViewController>> replacement;
    replacement.push_back(recording(QStringLiteral("X"), journal));
    journal->clear();
    tabs->setViewControllers(std::move(replacement));

    EXPECT_EQ(*journal,
              (QStringList{"X:didLoad", "A:willDisappear", "X:willAppear", "A:didDisappear", "X:didAppear"}));
    EXPECT_EQ(tabs->tabBar()->buttons().size(), 1);
    // The old tabs are deleted later, so the check waits for the event loop.
    processEvents();
    EXPECT_TRUE(oldFirst.isNull());
}

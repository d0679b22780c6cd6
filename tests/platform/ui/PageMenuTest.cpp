#include "platform/ui/PageMenu.h"

#include "RecordingController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "support/UiTest.h"

#include <gtest/gtest.h>

class PageMenuTest : public UiTest
{
protected:
    PageMenu* menuWith(const QStringList& titles)
    {
        auto menu = std::make_unique<PageMenu>();
        menu->setMenuHeight(35);
        menu->setSelectionIndicatorColor(Qt::red);
        menu->setFullScreen(false);
        for (const QString& title : titles) {
            auto page = std::make_unique<RecordingController>(title, journal);
            page->setTitle(title);
            menu->addChildViewController(std::move(page));
        }
        return setRoot(std::move(menu));
    }
    QStringList shownTitles(PageMenu* menu) const
    {
        QStringList titles;
        for (Button* button : menu->titleButtons())
            titles << button->text();
        return titles;
    }
    Journal journal = std::make_shared<QStringList>();
};

TEST_F(PageMenuTest, TitlesComeFromTheChildrenAndOnlyTheChosenPageLoads)
{
    PageMenu* menu = menuWith({QStringLiteral("女装"), QStringLiteral("男装"), QStringLiteral("母婴")});
    EXPECT_EQ(shownTitles(menu),
              (QStringList{QStringLiteral("女装"), QStringLiteral("男装"), QStringLiteral("母婴")}));
    EXPECT_EQ(menu->selectedIndex(), 0);
    EXPECT_EQ(*journal, (QStringList{QStringLiteral("女装:didLoad"), QStringLiteral("女装:willAppear"),
                                     QStringLiteral("女装:didAppear")}));

    journal->clear();
    ASSERT_TRUE(tapButton(QStringLiteral("母婴")));
    EXPECT_EQ(menu->selectedIndex(), 2);
    EXPECT_EQ(*journal, (QStringList{QStringLiteral("母婴:didLoad"), QStringLiteral("女装:willDisappear"),
                                     QStringLiteral("母婴:willAppear"), QStringLiteral("女装:didDisappear"),
                                     QStringLiteral("母婴:didAppear")}));
    EXPECT_FALSE(menu->childViewControllers().at(1)->isViewLoaded());
    EXPECT_EQ(menu->titleButtons().at(2)->titleColor(), QColor(Qt::red));
}

TEST_F(PageMenuTest, WithFullScreenOffPagesStartUnderTheTitleBar)
{
    PageMenu* menu = menuWith({QStringLiteral("一"), QStringLiteral("二")});
    auto* bar = menu->view()->findChild<ScrollView*>(PageMenu::kTitleBarName);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, menu->view()->width(), 35));
    EXPECT_EQ(menu->selectedViewController()->view()->geometry(), menu->view()->rect().adjusted(0, 35, 0, 0));
}

TEST_F(PageMenuTest, RefreshDisplayRebuildsFromLaterChildrenAndChoosesThePage)
{
    PageMenu* menu = menuWith({});
    EXPECT_TRUE(menu->titleButtons().isEmpty());
    EXPECT_EQ(menu->selectedViewController(), nullptr);
    for (const char* title : {"甲", "乙", "丙"}) {
        auto page = std::make_unique<RecordingController>(QString::fromUtf8(title), journal);
        page->setTitle(QString::fromUtf8(title));
        menu->addChildViewController(std::move(page));
    }
    struct Case
    {
        int index;
        int chosen;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{7, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.index);
        menu->refreshDisplay(c.index);
        EXPECT_EQ(shownTitles(menu).size(), 3);
        EXPECT_EQ(menu->selectedIndex(), c.chosen);
        EXPECT_TRUE(menu->selectedViewController()->view()->isVisible());
    }
}

TEST_F(PageMenuTest, TheIndicatorUnderlinesTheFirstTitleOfPagesAddedBeforeTheMenuShows)
{
    PageMenu* menu = menuWith({QStringLiteral("全部"), QStringLiteral("待付款")});
    auto* bar = menu->view()->findChild<ScrollView*>(PageMenu::kTitleBarName);
    ASSERT_NE(bar, nullptr);
    QWidget* indicator = nullptr;
    for (QWidget* child : bar->contentView()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The scroll view's own indicators wait hidden.
        if (!qobject_cast<Button*>(child) && !child->isHidden())
            indicator = child;
    }
    ASSERT_NE(indicator, nullptr);
    const QRect title = menu->titleButtons().at(0)->geometry();
    EXPECT_EQ(indicator->geometry(), QRect(title.x(), 33, title.width(), 2));
}

/*
 * Tests SegmentedPageController through a small subclass that adds its pages in its constructor,
 * each titled by its index. The first test puts the pages in a navigation controller and clicks
 * segments in an order other than the pages'. It checks that the pages' views load only when first
 * chosen and that only the chosen one is shown, filling the controller's view. The second test
 * uses a standalone SegmentedControl to check that only a user's click that changes the selection
 * emits valueChanged.
 */
#include "platform/ui/SegmentedPageController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/SegmentedControl.h"
#include "support/UiTest.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Two or three pages under one segmented control, on the plain view controller.
class Pages : public SegmentedPageController<ViewController>
{
public:
    // Pages are added in index order, which the tests rely on when they index
    // childViewControllers.
    explicit Pages(int count)
    {
        for (int i = 0; i < count; ++i)
            addPage(std::make_unique<ViewController>(), QStringLiteral("页%1").arg(i));
    }
};

void clickSegment(SegmentedControl* control, int index)
{
    // Assumes equal-width segments. For example, a 160 px control with two titles gives 80 px
    // each, so index 1 is clicked at (120, 14) when the height is 29.
    const int width = control->width() / static_cast<int>(control->titles().size());
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(width * index + width / 2, control->height() / 2));
}
} // namespace

class SegmentedPageControllerTest : public UiTest
{
};

TEST_F(SegmentedPageControllerTest, OnlyTheChosenPageIsOnScreenAndEachLoadsWhenFirstChosen)
{
    auto made = std::make_unique<Pages>(3);
    Pages* pages = made.get();
    // made is moved into the navigation controller, so the test keeps using the raw pointer taken
    // before the move.
    setRoot(std::make_unique<NavigationController>(std::move(made)));
    processEvents();
    SegmentedControl* control = pages->segmentedControl();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->titles(),
              (QStringList{QStringLiteral("页0"), QStringLiteral("页1"), QStringLiteral("页2")}));
    const QList<ViewController*> children = pages->childViewControllers();
    EXPECT_TRUE(children.at(0)->view()->isVisible());
    // The third page has not been chosen yet, so its view is not loaded.
    EXPECT_FALSE(children.at(2)->isViewLoaded());

    // The order 2, 0, 1 chooses pages out of order and comes back to page 0.
    for (int index : {2, 0, 1}) {
        SCOPED_TRACE(index);
        clickSegment(control, index);
        processEvents();
        EXPECT_EQ(pages->currentIndex(), index);
        for (int i = 0; i < children.size(); ++i)
            EXPECT_EQ(children.at(i)->isViewLoaded() && children.at(i)->view()->isVisible(), i == index);
        EXPECT_EQ(children.at(index)->view()->geometry(), pages->view()->rect());
    }
}

TEST_F(SegmentedPageControllerTest, OnlyTheUsersChoiceSignalsAChange)
{
    SegmentedControl control({QStringLiteral("甲"), QStringLiteral("乙")});
    control.resize(160, 29);
    QSignalSpy changed(&control, &SegmentedControl::valueChanged);
    // Setting the index from code emits nothing.
    control.setSelectedSegmentIndex(1);
    EXPECT_EQ(changed.count(), 0);
    clickSegment(&control, 1);
    // Clicking the already-selected segment emits nothing either.
    EXPECT_EQ(changed.count(), 0) << "the chosen segment again";
    clickSegment(&control, 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(control.selectedSegmentIndex(), 0);
}

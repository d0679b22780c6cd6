/*
 * Checks a button that ToTopButton::addOver floats over a ScrollView. The button stays at one
 * place in the window however far the list is scrolled, and it stays hidden until show() is
 * called. A drag that starts on it is not taken by the list. A tap scrolls the list back to the
 * top with exactly one animation, and the button is destroyed along with its list. SetUp builds a
 * 375 × 554 list at y 64 with 5000 points of content. It runs pending events before the button is
 * added.
 */
#include "platform/ui/ToTopButton.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

namespace {
// Long enough for any scroll animation or deceleration to finish.
constexpr qint64 kSettled = 1000;
// Where the home screen puts it: 47 x 47, 65 points from the right and 60 above the tab bar, which is
// where the list ends.
const QRect kFrame(375 - 65, 554 - 60, 47, 47);
// The list's top at 64 plus kFrame's y of 494 gives 558, which is the same as 667 − 49 − 60.
const QRect kInWindow(375 - 65, 667 - 49 - 60, 47, 47);
} // namespace

class ToTopButtonTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        root = setRoot(std::make_unique<ViewController>());
        list = new ScrollView(root->view());
        list->setGeometry(0, 64, 375, 554);
        list->setContentSize(QSize(375, 5000));
        list->show();
        processEvents();
        button = ToTopButton::addOver(list, ImageLibrary::named(QStringLiteral("hddb")), kFrame);
    }

    ViewController* root = nullptr;
    ScrollView* list = nullptr;
    ToTopButton* button = nullptr;
};

TEST_F(ToTopButtonTest, FloatsOverTheListWhereverItIsScrolledHiddenUntilItsOwnerShowsIt)
{
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->image().size(), QSize(47, 47));
    button->show();
    // The loop ends at 120, so the drag check below can see that the offset stays at 120.
    for (const int y : {0, 3000, 120}) {
        SCOPED_TRACE(y);
        list->setContentOffset(QPoint(0, y));
        EXPECT_EQ(QRect(button->mapTo(&window(), QPoint()), button->size()), kInWindow);
        EXPECT_EQ(window().childAt(kInWindow.center()), button);
    }

    // A drag that starts on it is not the list's.
    drag(kInWindow.center(), kInWindow.center() - QPoint(0, 200));
    advance(kSettled);
    EXPECT_EQ(list->contentOffset(), QPoint(0, 120));
}

TEST_F(ToTopButtonTest, ATapTakesTheListBackToItsTopAnimated)
{
    list->setContentOffset(QPoint(0, 3000));
    button->show();
    int animationsEnded = 0;
    QObject::connect(list, &ScrollView::didEndScrollingAnimation, [&animationsEnded] { ++animationsEnded; });

    ASSERT_TRUE(tap(button));
    // Right after the tap the offset is still above zero, which shows the scroll is animated
    // rather than a jump.
    EXPECT_GT(list->contentOffset().y(), 0) << "on its way";
    advance(kSettled);
    EXPECT_EQ(list->contentOffset(), QPoint(0, 0));
    EXPECT_EQ(animationsEnded, 1);
}

TEST_F(ToTopButtonTest, GoesAwayWithItsList)
{
    // QPointer becomes null once the button is destroyed. deleteLater only takes effect when
    // events are processed.
    const QPointer<ToTopButton> held = button;
    list->deleteLater();
    processEvents();
    processEvents();
    EXPECT_TRUE(held.isNull());
}

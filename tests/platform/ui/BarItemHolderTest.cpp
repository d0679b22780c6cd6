/*
 * Tests how far a bar item takes taps beyond its drawn button. The fixture pushes a screen whose
 * navigation item has a 21 by 21 button at each side. Clicks land at points of the bar's bottom
 * 44-pixel strip. click sends each one to whichever widget is under that window point, not to the
 * button itself, so widened tap areas are exercised. The tap counters show which button, if any, a
 * click reached.
 */
#include "platform/ui/BarItemHolder.h"

#include "RecordingController.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SwipeRecognizer.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QPushButton>
#include <QTest>

class BarItemHolderTest : public UiTest
{
protected:
    // A pushed screen whose bar has a small picture button at each side, as the app's screens have.
    void SetUp() override
    {
        UiTest::SetUp();
        Journal journal = newJournal();
        auto* navigation =
            setRoot(std::make_unique<NavigationController>(recording(QStringLiteral("A"), journal)));
        auto pushed = recording(QStringLiteral("B"), journal);
        left = smallButton(QStringLiteral("back"), leftTaps);
        right = smallButton(QStringLiteral("more"), rightTaps);
        pushed->navigationItem()->setLeftBarButtonItem(left);
        pushed->navigationItem()->setRightBarButtonItem(right);
        navigation->pushViewController(std::move(pushed), false);
        processEvents();
        bar = navigation->navigationBar();
    }

    QPushButton* smallButton(const QString& name, int& taps)
    {
        auto* button = new QPushButton(name);
        // A small button leaves room in the bar where only a widened tap area can catch a click.
        button->setFixedSize(21, 21);
        // taps is a fixture member, which outlives the button, so capturing it by reference holds.
        QObject::connect(button, &QPushButton::clicked, [&taps] { ++taps; });
        return button;
    }

    // A point of the bar's strip, in the window.
    QPoint onStrip(int x, int y) { return bar->mapTo(&window(), QPoint(x, bar->height() - 44 + y)); }

    void click(QPoint at)
    {
        QWidget* target = window().childAt(at);
        ASSERT_NE(target, nullptr);
        // The window point is mapped into the target's own coordinates.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window(), at));
        processEvents();
    }

    NavigationBar* bar = nullptr;
    QPushButton* left = nullptr;
    QPushButton* right = nullptr;
    int leftTaps = 0;
    int rightTaps = 0;
};

TEST_F(BarItemHolderTest, AnItemTakesTapsFromItsEdgeOfTheBarAndItsFullHeight)
{
    const QRect drawnLeft = left->geometry();
    const QRect drawnRight = right->geometry();
    // Leaves room between the left button and the bar's edge for the edge cases.
    ASSERT_GT(drawnLeft.left(), 10);
    struct Case
    {
        const char* where;
        QPoint at;
        int left;
        int right;
    };
    const int width = bar->width();
    for (const Case& c : {
             Case{"on the left item", onStrip(drawnLeft.center().x(), 22), 1, 0},
             Case{"between the left item and the edge", onStrip(drawnLeft.left() - 1, 22), 1, 0},
             Case{"at the very left edge, top of the strip", onStrip(0, 1), 1, 0},
             Case{"below the left item", onStrip(drawnLeft.center().x(), 43), 1, 0},
             Case{"just inwards of the left item", onStrip(drawnLeft.right() + BarItemHolder::kReach, 22), 1,
                  0},
             Case{"out of every reach", onStrip(drawnLeft.right() + BarItemHolder::kReach + 2, 22), 0, 0},
             Case{"at the very right edge", onStrip(width - 1, 40), 0, 1},
             Case{"the bar's middle", onStrip(width / 2, 22), 0, 0},
         }) {
        SCOPED_TRACE(c.where);
        leftTaps = rightTaps = 0;
        click(c.at);
        EXPECT_EQ(leftTaps, c.left);
        EXPECT_EQ(rightTaps, c.right);
        // Neither kind of click leaves the button pressed.
        EXPECT_FALSE(left->isDown());
    }
    // The drawn right button is not resized by the widened tap area.
    EXPECT_EQ(drawnRight, right->geometry());
}

// As off a drawn button: a finger that slides far from where it pressed taps nothing. At the edge the
// press waits for the drag's way (a rightwards one is the swipe back's): a drag that goes down first
// gets it.
TEST_F(BarItemHolderTest, APressDraggedOutOfTheReachTapsNothing)
{
    const QPoint from = onStrip(2, 22);
    QWidget* target = window().childAt(from);
    ASSERT_NE(target, nullptr);
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(&window(), from));
    // A downward drag past the swipe's decision distance is not a swipe back, so the edge press
    // goes to the button.
    QTest::mouseMove(target,
                     target->mapFrom(&window(), onStrip(2, 22 + SwipeRecognizer::kDecisionDistance + 2)));
    // The button is shown pressed once the swipe has let go.
    EXPECT_TRUE(left->isDown());
    const QPoint away = target->mapFrom(&window(), onStrip(bar->width() / 2, 22));
    QTest::mouseMove(target, away);
    QTest::mouseRelease(target, Qt::LeftButton, {}, away);
    processEvents();
    // Releasing far from the press taps nothing and lets the button go.
    EXPECT_EQ(leftTaps, 0);
    EXPECT_FALSE(left->isDown());
}

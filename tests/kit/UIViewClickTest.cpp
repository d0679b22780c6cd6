/*
 * Checks the tap helpers. addJXTouch and addJXTouchWithObject give a view a block that runs once
 * per tap, turn interaction on, and replace any earlier block. A drag runs no block unless it
 * moved less than ScrollView::kDragThreshold. A tap on a child reaches its parent's block unless
 * the child has a block of its own. addTarget ties a block to a QObject and runs it only while
 * that object lives. setBlock stores blocks under keys, and a tap runs the one under kTappedKey.
 */
#include "kit/UIViewClick.h"

#include "kit/UILabelClick.h"
#include "kit/UIViewExtension.h"
#include "kit/UIViewKREvent.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>

class UIViewClickTest : public UiTest
{
protected:
    template <typename View = QWidget> View* place(QRect frame, QWidget* parent = nullptr)
    {
        // Views default to children of the test window, so they are on screen and can be tapped.
        auto* view = new View(parent ? parent : &window());
        view->setGeometry(frame);
        view->show();
        return view;
    }
};

TEST_F(UIViewClickTest, ATapRunsTheBlockOnceAndADragDoesNot)
{
    // An image view takes no taps until it has a block.
    auto* image = place<ImageView>({20, 100, 200, 100});
    int taps = 0;
    UIView::addJXTouch(image, [&] { ++taps; });
    EXPECT_TRUE(image->isUserInteractionEnabled());
    ASSERT_TRUE(tap(image));
    EXPECT_EQ(taps, 1);

    drag({40, 120}, {150, 180});
    EXPECT_EQ(taps, 1);
    // A move 2 short of kDragThreshold still counts as a tap.
    drag({40, 120}, {40 + ScrollView::kDragThreshold - 2, 120});
    EXPECT_EQ(taps, 2) << "a finger that barely moved still taps";

    // A later block replaces the earlier one: still one run per tap.
    int replaced = 0;
    UIView::addJXTouch(image, [&] { ++replaced; });
    ASSERT_TRUE(tap(image));
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(replaced, 1);
    // actionTap runs the current block directly, with no touch event.
    UIView::actionTap(image);
    EXPECT_EQ(replaced, 2);
}

TEST_F(UIViewClickTest, TapsOnALabelInsideReachTheViewAndTheInnermostBlockWins)
{
    QWidget* card = place({20, 100, 300, 100});
    auto* inner = place<QLabel>({10, 10, 100, 30}, card);
    inner->setText(QStringLiteral("详情"));
    QList<QWidget*> tapped;
    // The block gets the view it was added to, so the card is passed even when the label is
    // tapped.
    UIView::addJXTouchWithObject(card, [&](QWidget* view) { tapped << view; });
    ASSERT_TRUE(tap(inner));
    EXPECT_EQ(tapped, QList<QWidget*>{card});

    int labelTaps = 0;
    UILabel::addJXTouch(inner, [&] { ++labelTaps; });
    ASSERT_TRUE(tap(inner));
    EXPECT_EQ(labelTaps, 1);
    // The label's own block takes the tap, and the card's does not run.
    EXPECT_EQ(tapped.size(), 1) << "the card lets the label have it";
    UILabel::actionTap(inner);
    EXPECT_EQ(labelTaps, 2);
}

TEST_F(UIViewClickTest, ABlockMayCloseItsOwnView)
{
    QPointer<QWidget> overlay = place({0, 0, 375, 667});
    // deleteLater waits until the tap handling has returned; processEvents then performs the
    // deletion.
    UIView::addJXTouch(overlay, [&] { overlay->deleteLater(); });
    ASSERT_TRUE(tap(overlay));
    processEvents();
    EXPECT_TRUE(overlay.isNull());
}

TEST_F(UIViewClickTest, TargetsAndKeyedBlocks)
{
    QWidget* view = place({20, 100, 100, 100});
    // The view starts transparent to the mouse, so the tap below lands only because addTarget
    // turns input back on.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto target = std::make_unique<QObject>();
    int taps = 0;
    UIView::addTarget(view, target.get(), [&] { ++taps; });
    ASSERT_TRUE(tap(view));
    EXPECT_EQ(taps, 1);
    // The target is destroyed here, and the same block must no longer run.
    target.reset();
    ASSERT_TRUE(tap(view));
    EXPECT_EQ(taps, 1) << "silent once the target is gone";

    QWidget* other = place({200, 100, 100, 100});
    other->setAttribute(Qt::WA_TransparentForMouseEvents);
    QStringList ran;
    UIView::setBlock(
        other, [&] { ran << QStringLiteral("a"); }, QStringLiteral("a"));
    UIView::setBlock(
        other, [&] { ran << QStringLiteral("tap"); }, UIView::kTappedKey);
    // Setting a block turns the view's mouse input back on.
    EXPECT_FALSE(other->testAttribute(Qt::WA_TransparentForMouseEvents));
    UIView::runBlockForKey(other, QStringLiteral("a"));
    // A key with no block runs nothing.
    UIView::runBlockForKey(other, QStringLiteral("none"));
    // tapped runs the block stored under kTappedKey.
    UIView::tapped(other);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("a"), QStringLiteral("tap")}));
}

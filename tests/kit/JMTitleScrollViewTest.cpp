/*
 * Tests the title bar placed in a plain root screen. Buttons are laid out either as equal shares
 * of the bar (type 0) or sized by their text (type 1). An indicator under the selected title
 * animates toward it, taps reach a recording delegate, and scrolling keeps the selection near the
 * middle without passing either end of the content. Time is advanced by hand so animations finish
 * before geometry is read.
 */
#include "kit/JMTitleScrollView.h"

#include "kit/JMTitleScrollViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ViewController.h"
#include "support/UiTest.h"

namespace {
const QColor kNormal(109, 109, 109);
const QColor kHighlight(244, 62, 121);

class RecordingDelegate : public JMTitleScrollViewDelegate
{
public:
    // Records every index, so tests can check both which taps were reported and that repeats were
    // not.
    void clickedTitleView(JMTitleScrollView*, qint64 index) override { taps.append(index); }
    QList<qint64> taps;
};
} // namespace

class JMTitleScrollViewTest : public UiTest
{
protected:
    JMTitleScrollView* makeBar(const QRect& frame, const QStringList& titles, unsigned type,
                               double spacing = 10)
    {
        // The bar is parented to the root's view. The delegate is a fixture member, so it outlives
        // every bar.
        auto* bar = new JMTitleScrollView(frame, titles, 14, 0, spacing, type, root->view());
        bar->setTDelegate(&delegate);
        bar->show();
        return bar;
    }
    void SetUp() override
    {
        UiTest::SetUp();
        root = setRoot(std::make_unique<ViewController>());
    }

    ViewController* root = nullptr;
    RecordingDelegate delegate;
};

TEST_F(JMTitleScrollViewTest, EqualWidthsShareTheBarAndNeverScroll)
{
    const QStringList titles{QStringLiteral("推荐"), QStringLiteral("女装"), QStringLiteral("男装"),
                             QStringLiteral("数码家电")};
    JMTitleScrollView* bar = makeBar(QRect(0, 64, 320, 40), titles, 0);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Button* button = bar->titleButton(i);
        ASSERT_NE(button, nullptr);
        // A width of 320 over four titles gives 80 each. Buttons are 30 high at y 5, and their
        // tags start at 100.
        EXPECT_EQ(button->geometry(), QRect(80 * i, 5, 80, 30));
        EXPECT_EQ(button->property("tag").toInt(), 100 + i);
        EXPECT_EQ(button->text(), titles.at(i));
        EXPECT_FALSE(bar->isSelected(button));
        EXPECT_EQ(button->titleColor(), kNormal);
    }
    EXPECT_EQ(bar->contentSize(), QSize(375, 44));
    // The indicator is as wide as a button and 2 high at y 35, under the first title before any
    // selection.
    EXPECT_EQ(bar->indicator()->geometry(), QRect(0, 35, 80, 2));
    // textLength is the longest title's character count: 4, for 数码家电.
    EXPECT_EQ(bar->textLength(), 4);

    ASSERT_TRUE(tap(bar->titleButton(3)));
    advance(300);
    EXPECT_EQ(bar->indicator()->geometry(), QRect(240, 35, 80, 2));
    // All four buttons fit, so selecting the last one moves only the indicator.
    EXPECT_EQ(bar->contentOffset(), QPoint(0, 0));
}

TEST_F(JMTitleScrollViewTest, TextLengthLayoutSizesButtonsByTheirCharacters)
{
    JMTitleScrollView* bar =
        makeBar(QRect(0, 64, 375, 40),
                {QStringLiteral("推荐"), QStringLiteral("女装"), QStringLiteral("男装和童装")}, 1);
    // Each character takes 14 points, the font size, so two characters give 28 and five give 70.
    // Buttons start after a 12 margin and sit 10 apart, which places them at 12, 50 and 88.
    EXPECT_EQ(bar->titleButton(0)->geometry(), QRect(12, 5, 28, 30));
    EXPECT_EQ(bar->titleButton(1)->geometry(), QRect(50, 5, 28, 30));
    EXPECT_EQ(bar->titleButton(2)->geometry(), QRect(88, 5, 70, 30));
    // Width is the buttons plus two gaps plus a 12 margin on each side, 170 in all; the height
    // keeps the frame's 40.
    EXPECT_EQ(bar->contentSize(), QSize(28 + 28 + 70 + 2 * 10 + 24, 40));
    EXPECT_EQ(bar->indicator()->geometry(), QRect(12, 35, 28, 2));
    EXPECT_EQ(bar->textLength(), 5);
}

TEST_F(JMTitleScrollViewTest, ATapSelectsAndTellsTheDelegateOnce)
{
    JMTitleScrollView* bar =
        makeBar(QRect(0, 64, 375, 40),
                {QStringLiteral("推荐"), QStringLiteral("女装"), QStringLiteral("男装和童装")}, 1);
    ASSERT_TRUE(tap(bar->titleButton(2)));
    // The delegate hears at once, before the indicator's animation has finished.
    EXPECT_EQ(delegate.taps, QList<qint64>{2});
    EXPECT_TRUE(bar->isSelected(bar->titleButton(2)));
    EXPECT_EQ(bar->titleButton(2)->titleColor(), kHighlight);
    // After 150 ms the indicator is still moving; after 300 in all it has reached the button.
    advance(150);
    EXPECT_NE(bar->indicator()->geometry(), QRect(88, 35, 70, 2));
    advance(150);
    EXPECT_EQ(bar->indicator()->geometry(), QRect(88, 35, 70, 2));

    // Tapping the title that is already selected reports nothing more.
    ASSERT_TRUE(tap(bar->titleButton(2)));
    EXPECT_EQ(delegate.taps, QList<qint64>{2});

    ASSERT_TRUE(tap(bar->titleButton(0)));
    EXPECT_EQ(delegate.taps, (QList<qint64>{2, 0}));
    // Selecting another title clears the selection and highlight colour of the previous one.
    EXPECT_FALSE(bar->isSelected(bar->titleButton(2)));
    EXPECT_EQ(bar->titleButton(2)->titleColor(), kNormal);
}

TEST_F(JMTitleScrollViewTest, SelectingByIndexIsSilentAndAnIndexPastTheEndDeselectsAll)
{
    JMTitleScrollView* bar = makeBar(QRect(0, 64, 320, 40), {QStringLiteral("a"), QStringLiteral("b")}, 0);
    // Selecting by index moves the indicator but never calls the delegate.
    bar->setBottomViewAtIndex(1);
    advance(300);
    EXPECT_TRUE(bar->isSelected(bar->titleButton(1)));
    EXPECT_EQ(bar->indicator()->geometry(), QRect(160, 35, 160, 2));
    EXPECT_TRUE(delegate.taps.isEmpty());

    // Index 2 lies past the last of two titles. Nothing stays selected, and the indicator shrinks
    // to zero width at x 0.
    bar->setBottomViewAtIndex(2);
    advance(300);
    EXPECT_FALSE(bar->isSelected(bar->titleButton(0)));
    EXPECT_FALSE(bar->isSelected(bar->titleButton(1)));
    EXPECT_EQ(bar->indicator()->geometry(), QRect(0, 35, 0, 2));
    EXPECT_TRUE(delegate.taps.isEmpty());
}

// A title far right of the middle scrolls left of the middle, never past the end of the content.
TEST_F(JMTitleScrollViewTest, TextLengthBarKeepsTheSelectedTitleNearTheMiddle)
{
    QStringList titles;
    for (int i = 0; i < 10; ++i)
        titles.append(QStringLiteral("标题%1").arg(i));
    JMTitleScrollView* bar = makeBar(QRect(0, 64, 200, 40), titles, 1);
    // Each button is 42 wide and 10 apart, from 12: button i starts at 12 + 52 i; content 534 wide.
    ASSERT_EQ(bar->contentSize().width(), 10 * 42 + 9 * 10 + 24);
    bar->setBottomViewAtIndex(3);
    advance(1000);
    // Button 3 starts at 168, and the offset brings that start to the middle of the 200-wide bar:
    // 168 - 100 = 68.
    EXPECT_EQ(bar->contentOffset(), QPoint(168 - 100, 0));
    bar->setBottomViewAtIndex(9);
    advance(1000);
    // Button 9 starts at 480, which would give 380. The offset is capped at the content width less
    // the bar width: 534 - 200 = 334.
    EXPECT_EQ(bar->contentOffset(), QPoint(534 - 200, 0));
    bar->setBottomViewAtIndex(2);
    advance(1000);
    // Moving back left follows the same rule: button 2 starts at 116, so 116 - 100 = 16.
    EXPECT_EQ(bar->contentOffset(), QPoint(116 - 100, 0));
}

// Going back to a title left of the middle from far away, the bar stops at its start.
TEST_F(JMTitleScrollViewTest, NeverScrollsBeforeTheStartOfTheBar)
{
    QStringList titles;
    for (int i = 0; i < 10; ++i)
        titles.append(QStringLiteral("标题%1").arg(i));
    JMTitleScrollView* bar = makeBar(QRect(0, 64, 200, 40), titles, 1);
    bar->setBottomViewAtIndex(9);
    advance(1000);
    ASSERT_EQ(bar->contentOffset(), QPoint(334, 0));
    // Button 1 starts at 64, and 64 - 100 is negative, so the offset stops at 0.
    bar->setBottomViewAtIndex(1);
    advance(1000);
    EXPECT_EQ(bar->contentOffset(), QPoint(0, 0));

    // A bar whose titles fit never scrolls, wherever the selected one lies.
    JMTitleScrollView* narrow =
        makeBar(QRect(0, 120, 300, 40), {QStringLiteral("推荐"), QStringLiteral("女装")}, 1);
    // The content is 28 + 10 + 28 + 24 = 90 wide, narrower than 300, so any offset is held at 0.
    narrow->setBottomViewAtIndex(1);
    advance(1000);
    EXPECT_EQ(narrow->contentOffset(), QPoint(0, 0));
}

TEST_F(JMTitleScrollViewTest, ABarWithoutTitlesHasNoButtonsAndAnEmptyIndicator)
{
    for (unsigned type : {0u, 1u}) {
        SCOPED_TRACE(type);
        JMTitleScrollView* bar = makeBar(QRect(0, 64, 320, 40), {}, type);
        // With no titles, titleButton returns null instead of failing.
        EXPECT_EQ(bar->titleButton(0), nullptr);
        EXPECT_EQ(bar->indicator()->width(), 0);
        EXPECT_EQ(bar->indicator()->y(), 35);
        // Text-length content is just the two 12 margins, 24 wide; the equal-width layout reports
        // 375 by 44.
        EXPECT_EQ(bar->contentSize(), type == 1 ? QSize(24, 40) : QSize(375, 44));
        // Selecting index 0 with no titles leaves the indicator empty and the offset at 0.
        bar->setBottomViewAtIndex(0);
        advance(1000);
        EXPECT_EQ(bar->indicator()->width(), 0);
        EXPECT_EQ(bar->contentOffset(), QPoint(0, 0));
    }
}

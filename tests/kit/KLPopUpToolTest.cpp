/*
 * Checks the shared pop-up overlay. Showing content in a direction slides it from off screen back
 * to its frame over 500 ms, while a cover below it fades in to half-black. A tap on the cover or
 * above the content hides it, and hiding fades the overlay and deletes the content. The fixture's
 * show hands a fresh widget to the overlay and counts runs of the finish block. Contents are held
 * by QPointer, so their deletion can be observed.
 */
#include "kit/KLPopUpTool.h"

#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QPointer>
#include <QTest>

class KLPopUpToolTest : public UiTest
{
protected:
    // A 200-point-high content at y 100, as wide as the window, unless a frame is given.
    QPointer<QWidget> show(unsigned direction, QRect frame = {})
    {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("popUpContent"));
        // A default QRect is null, so passing no frame picks the full-width default.
        content->setGeometry(frame.isNull() ? QRect(0, 100, window().width(), 200) : frame);
        KLPopUpTool::showViewWithContentView(content, direction, [this] { ++finished; });
        return content;
    }
    KLPopUpTool& overlay() { return *KLPopUpTool::sharedInstance(); }
    void tapAt(QPoint point)
    {
        // childAt returns the topmost widget at that window point, so the click lands on whatever
        // covers it.
        QWidget* hit = window().childAt(point);
        ASSERT_NE(hit, nullptr);
        // The window point is converted into the hit widget's own coordinates.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window(), point));
        processEvents();
    }

    int finished = 0;
};

TEST_F(KLPopUpToolTest, EachDirectionSlidesTheContentBackToItsPlaceAndDimsBelowIt)
{
    struct Case
    {
        unsigned direction;
        QRect frame;
        QPoint contentStart;
        int coverStartY;
    };
    const int w = 375;
    const int h = 667;
    // The start positions lie just off screen. Top starts one height up at -200 and Bottom at the
    // window height 667. Left starts one width left at -250, and Right at 375 plus the frame's
    // right edge 350. The cover starts at 667, or 867 for Bottom.
    for (const Case& c : {Case{KLPopUpTool::Top, {0, 100, w, 200}, {0, -200}, h},
                          Case{KLPopUpTool::Bottom, {0, 467, w, 200}, {0, h}, h + 200},
                          Case{KLPopUpTool::Left, {0, 100, 250, 200}, {-250, 100}, h},
                          Case{KLPopUpTool::Right, {100, 100, 250, 200}, {w + 350, 100}, h}}) {
        SCOPED_TRACE(c.direction);
        const QPointer<QWidget> content = show(c.direction, c.frame);
        // The cover's final top is the content's bottom edge, for example 100 + 200 = 300, leaving
        // 667 - 300 = 367 of height.
        const int bottom = c.frame.y() + c.frame.height();
        EXPECT_TRUE(overlay().isShown());
        EXPECT_EQ(overlay().geometry(), window().rect());
        EXPECT_EQ(content->pos(), c.contentStart);
        EXPECT_EQ(overlay().coverView()->y(), c.coverStartY);
        EXPECT_EQ(overlay().coverColor().alpha(), 0);

        // Halfway through the 500 ms slide, the content is not yet at its frame.
        advance(250);
        EXPECT_NE(content->pos(), c.frame.topLeft());
        advance(250);
        EXPECT_EQ(content->geometry(), c.frame);
        EXPECT_EQ(overlay().coverView()->geometry(), QRect(0, bottom, w, h - bottom));
        EXPECT_EQ(overlay().coverColor(), QColor(0, 0, 0, 128));

        // Unanimated hiding removes the content after one event pass, so the next case starts with
        // nothing shown.
        KLPopUpTool::hiddenAnimated(false);
        processEvents();
        EXPECT_TRUE(content.isNull());
    }
}

TEST_F(KLPopUpToolTest, ATapOnTheCoverFadesOutAndRunsTheBlockOnceAtTheStart)
{
    const QPointer<QWidget> content = show(KLPopUpTool::Top);
    advance(500);
    // The block runs as soon as the hiding begins, before the fade.
    ASSERT_TRUE(tap(overlay().coverView()));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(overlay().isShown());
    advance(250);
    // Halfway through the 500 ms fade, the alpha is near one half.
    EXPECT_NEAR(overlay().alpha(), 0.5, 0.05);
    EXPECT_EQ(finished, 1);
    advance(250);
    processEvents();
    EXPECT_FALSE(overlay().isShown());
    EXPECT_EQ(overlay().alpha(), 0);
    EXPECT_TRUE(content.isNull());
    EXPECT_EQ(overlay().contentView(), nullptr);
    EXPECT_EQ(finished, 1);
}

TEST_F(KLPopUpToolTest, ATapAboveTheContentHidesButATapOnItDoesNot)
{
    const QPointer<QWidget> content = show(KLPopUpTool::Top);
    advance(500);
    // y 200 lies inside the content's 100 to 300 range, so this tap must not hide.
    tapAt({100, 200});
    EXPECT_EQ(finished, 0);
    // y 50 is above the content, on the overlay itself.
    tapAt({100, 50});
    EXPECT_EQ(finished, 1);
    advance(500);
    processEvents();
    EXPECT_FALSE(overlay().isShown());
    EXPECT_TRUE(content.isNull());
}

TEST_F(KLPopUpToolTest, WithoutDirectionTheContentStaysWhileTheCoverFadesIn)
{
    const QPointer<QWidget> content = show(KLPopUpTool::WithoutDirection);
    EXPECT_TRUE(overlay().isShown());
    EXPECT_EQ(content->geometry(), QRect(0, 100, 375, 200));
    advance(250);
    EXPECT_EQ(content->geometry(), QRect(0, 100, 375, 200));
    // The cover's final alpha is 128 of 255, about 0.5, so a linear fade is near 0.25 at its
    // midpoint.
    EXPECT_NEAR(overlay().coverColor().alphaF(), 0.25, 0.03);
    advance(250);
    EXPECT_EQ(overlay().coverColor(), QColor(0, 0, 0, 128));
}

TEST_F(KLPopUpToolTest, AnUnknownDirectionShowsTheContentAtOnceUndimmedAndStillHides)
{
    // 7 matches none of the named directions.
    const QPointer<QWidget> content = show(7);
    EXPECT_TRUE(overlay().isShown());
    EXPECT_EQ(content->geometry(), QRect(0, 100, 375, 200));
    EXPECT_EQ(overlay().coverColor().alpha(), 0);
    ASSERT_TRUE(tap(overlay().coverView()));
    EXPECT_EQ(finished, 1);
    advance(500);
    processEvents();
    EXPECT_FALSE(overlay().isShown());
}

// The block is kept for the next hiding, and a pop-up shown during a fade is not taken down by it.
TEST_F(KLPopUpToolTest, APopUpShownDuringTheFadeStays)
{
    // The frame runs from 467 to 467 + 200 = 667, exactly the window's bottom.
    const QPointer<QWidget> first = show(KLPopUpTool::Bottom, QRect(0, 467, 375, 200));
    advance(500);
    KLPopUpTool::hiddenAnimated(true);
    advance(100);
    const QPointer<QWidget> second = show(KLPopUpTool::Top);
    advance(1000);
    processEvents();
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(overlay().isShown());
    // The new show brings the alpha back to 1 even though the fade had been running for 100 ms.
    EXPECT_EQ(overlay().alpha(), 1);
    EXPECT_EQ(second->geometry(), QRect(0, 100, 375, 200));
    EXPECT_EQ(overlay().coverView()->geometry(), QRect(0, 300, 375, 367));
    // One finish run in all, though two pop-ups were shown.
    EXPECT_EQ(finished, 1);
}

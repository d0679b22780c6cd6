/*
 * Checks how PageControl keeps the current page within range, when its dots show, how it draws
 * them and how taps move the page. The first two tests use a bare control. The fixture places a
 * three-page control, 375 wide and 30 tall, at y 600 in the window. colourAt maps a dot's centre
 * into window coordinates and samples a screenshot there.
 */
#include "platform/ui/PageControl.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QSignalSpy>
#include <QTest>

TEST(PageControl, KeepsTheCurrentPageAmongThePages)
{
    PageControl dots;
    dots.setNumberOfPages(3);
    struct Case
    {
        int set;
        int expected;
    };
    // Values past the last page clamp to 2, and negative values clamp to 0.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{5, 2}, Case{-1, 0}}) {
        dots.setCurrentPage(c.set);
        EXPECT_EQ(dots.currentPage(), c.expected) << c.set;
    }
    dots.setCurrentPage(2);
    // Shrinking to two pages pulls page 2 down to 1; with no pages the current page is 0.
    dots.setNumberOfPages(2);
    EXPECT_EQ(dots.currentPage(), 1);
    dots.setNumberOfPages(0);
    EXPECT_EQ(dots.currentPage(), 0);
}

TEST(PageControl, ShowsDotsForMorePagesThanItHides)
{
    struct Case
    {
        int pages;
        bool hidesForSinglePage;
        bool shows;
    };
    PageControl dots;
    // No pages shows no dots. A single page shows its dot unless hidesForSinglePage is set, and
    // two pages show even with the flag set.
    for (const Case& c :
         {Case{0, false, false}, Case{1, false, true}, Case{1, true, false}, Case{2, true, true}}) {
        dots.setNumberOfPages(c.pages);
        dots.setHidesForSinglePage(c.hidesForSinglePage);
        EXPECT_EQ(dots.showsDots(), c.shows) << c.pages << " pages, hides single " << c.hidesForSinglePage;
    }
}

class PageControlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ViewController* root = setRoot(std::make_unique<ViewController>());
        dots_ = new PageControl(root->view());
        // Set to grey dots and a pink current dot so colourAt can tell the current page from the
        // rest.
        dots_->setGeometry(0, 600, 375, 30);
        dots_->setNumberOfPages(3);
        dots_->setPageIndicatorTintColor(Qt::gray);
        dots_->setCurrentPageIndicatorTintColor(QColor(244, 62, 121));
        dots_->show();
        processEvents();
    }

    QColor colourAt(int page)
    {
        return window().grabScreenshot().pixelColor(
            (dots_->mapTo(&window(), dots_->dotCentre(page).toPoint())));
    }

    PageControl* dots_ = nullptr;
};

TEST_F(PageControlTest, DrawsTheCurrentDotInItsColourCentredInTheFrame)
{
    dots_->setCurrentPage(1);
    // With three dots the middle one sits at the frame's centre, 375 / 2 = 187.5.
    EXPECT_EQ(dots_->dotCentre(1).x(), 187.5);
    EXPECT_EQ(colourAt(1), QColor(244, 62, 121));
    EXPECT_EQ(colourAt(0), QColor(Qt::gray));
    EXPECT_EQ(colourAt(2), QColor(Qt::gray));

    dots_->setCurrentPageIndicatorTintColor(Qt::blue);
    // Changing the colour and the width must both make the dots be drawn again, with the middle
    // dot centred in the new width.
    dots_->resize(320, 30);
    EXPECT_EQ(colourAt(1), QColor(Qt::blue)) << "a new colour and size draw the dots again";
    EXPECT_EQ(colourAt(0), QColor(Qt::gray));

    dots_->setNumberOfPages(1);
    dots_->setHidesForSinglePage(true);
    // With one page and hidesForSinglePage on, no dot is drawn, so the sample finds white.
    EXPECT_EQ(colourAt(0), QColor(Qt::white));
}

TEST_F(PageControlTest, ATapBesideTheCurrentDotMovesItOnePageThatWay)
{
    QSignalSpy changed(dots_, &PageControl::valueChanged);
    // x 300 lies right of the current dot at 187.5, so each tap moves one page forward. The third
    // tap, at page 2, changes nothing, and the tap at x 20 goes back to 1. The spy therefore sees
    // three changes, the last carrying 1.
    QTest::mouseClick(dots_, Qt::LeftButton, {}, QPoint(300, 15));
    EXPECT_EQ(dots_->currentPage(), 1);
    QTest::mouseClick(dots_, Qt::LeftButton, {}, QPoint(300, 15));
    QTest::mouseClick(dots_, Qt::LeftButton, {}, QPoint(300, 15));
    EXPECT_EQ(dots_->currentPage(), 2);
    QTest::mouseClick(dots_, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_EQ(dots_->currentPage(), 1);
    ASSERT_EQ(changed.size(), 3) << "the tap past the last page changes nothing";
    EXPECT_EQ(changed.at(2).at(0).toInt(), 1);
}

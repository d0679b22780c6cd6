/*
 * Tests the paged guide XQNewFeatureVC on a 375x667 window. The guide can be built from picture
 * names or from view controllers. The fixture's show() makes the guide the window root and
 * processes events so geometry is settled before assertions. showPictures runs an optional
 * configure step on the guide before showing it, so settings such as a hidden page control or a
 * custom button are already in place at layout. JournalPage writes its foreground and background
 * callbacks into a list the test owns, so swipe tests can check both which pages were told and in
 * what order.
 */
#include "app/XQNewFeatureVC.h"

#include "app/XQNewFeatureBaseVc.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QImage>

namespace {
// Every expected rect below is derived from these two values, so they must match the test window's
// size.
constexpr int kWidth = 375;
constexpr int kHeight = 667;

// Yields names "1" to "count", e.g. 3 gives "1","2","3"; a count of 0 gives an empty list.
QStringList pictures(int count)
{
    QStringList names;
    for (int index = 1; index <= count; ++index)
        names.append(QString::number(index));
    return names;
}

// A guide page that notes when it comes to rest on screen and when it was left.
class JournalPage : public XQNewFeatureBaseVc
{
public:
    // The journal is borrowed, not owned; the caller's list must outlive the page.
    JournalPage(int index, QStringList* journal) : index_(index), journal_(journal) {}
    void thisVcDidEnterForeground() override
    {
        journal_->append(QStringLiteral("foreground %1").arg(index_));
    }
    void thisVcDidEnterBackground() override
    {
        journal_->append(QStringLiteral("background %1").arg(index_));
    }

private:
    int index_;
    QStringList* journal_;
};
} // namespace

class XQNewFeatureVCTest : public UiTest
{
protected:
    XQNewFeatureVC* show(std::unique_ptr<XQNewFeatureVC> guide)
    {
        XQNewFeatureVC* shown = setRoot(std::move(guide));
        processEvents();
        return shown;
    }

    XQNewFeatureVC* showPictures(int count, const std::function<void(XQNewFeatureVC&)>& configure = {})
    {
        auto guide = std::make_unique<XQNewFeatureVC>(pictures(count));
        if (configure)
            configure(*guide);
        return show(std::move(guide));
    }
};

TEST_F(XQNewFeatureVCTest, WithNothingToShowItSaysSoAndBuildsNoPages)
{
    std::vector<std::unique_ptr<XQNewFeatureVC>> guides;
    // Both constructors are tried with empty input: one with no picture names and one with no
    // controllers.
    guides.push_back(std::make_unique<XQNewFeatureVC>(QStringList()));
    guides.push_back(std::make_unique<XQNewFeatureVC>(std::vector<std::unique_ptr<ViewController>>()));
    for (std::unique_ptr<XQNewFeatureVC>& empty : guides) {
        XQNewFeatureVC* guide = show(std::move(empty));
        EXPECT_EQ(visibleTexts(), QStringList({"没有添加展示资源"}));
        EXPECT_EQ(findVisible(QStringLiteral("没有添加展示资源"))->geometry(),
                  QRect(0, (kHeight - 60) / 2, kWidth, 60));
        // No resources means neither dots nor a complete button are made, so both accessors return
        // null.
        EXPECT_FALSE(guide->pageControl());
        EXPECT_FALSE(guide->completeBtn());
        EXPECT_EQ(window().grabScreenshot().pixelColor(10, 10), QColor(Qt::white));
    }
}

TEST_F(XQNewFeatureVCTest, PicturesArePagesSideBySideWithDotsOverThem)
{
    XQNewFeatureVC* guide = showPictures(3);
    ScrollView* pages = guide->scrollView();
    // The pages sit side by side, so three pages are 3 * 375 = 1125 wide.
    EXPECT_EQ(pages->contentSize(), QSize(3 * kWidth, kHeight));
    EXPECT_TRUE(pages->isPagingEnabled());
    EXPECT_FALSE(pages->bounces());
    EXPECT_FALSE(pages->showsHorizontalScrollIndicator());
    const QList<ImageView*> images =
        pages->contentView()->findChildren<ImageView*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(images.size(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(images.at(index)->geometry(), QRect(index * kWidth, 0, kWidth, kHeight));
        EXPECT_FALSE(images.at(index)->image().isNull()) << "picture " << index + 1;
        // Only the last picture accepts touches, because the complete button sits on it.
        EXPECT_EQ(images.at(index)->isUserInteractionEnabled(), index == 2);
    }
    PageControl* dots = guide->pageControl();
    ASSERT_TRUE(dots);
    // The dots take a 30-high strip at the bottom, from y = 637.
    EXPECT_EQ(dots->geometry(), QRect(0, kHeight - 30, kWidth, 30));
    EXPECT_EQ(dots->numberOfPages(), 3);
    EXPECT_EQ(dots->pageIndicatorTintColor(), QColor(Qt::gray));
    EXPECT_TRUE(dots->showsDots());
    EXPECT_TRUE(dots->isVisible());
}

TEST_F(XQNewFeatureVCTest, DotsFollowTheirSettings)
{
    XQNewFeatureVC* single = showPictures(1);
    // A single page shows no dots, yet the button is still placed on that page.
    EXPECT_FALSE(single->pageControl()->showsDots());
    EXPECT_EQ(single->completeBtn()->parentWidget(),
              single->scrollView()->contentView()->findChildren<ImageView*>().first())
        << "the button sits on the only picture";

    XQNewFeatureVC* hidden = showPictures(3, [](XQNewFeatureVC& guide) { guide.setPageControlHidden(true); });
    EXPECT_FALSE(hidden->pageControl()->isVisible());

    XQNewFeatureVC* tinted =
        showPictures(2, [](XQNewFeatureVC& guide) { guide.setPageIndicatorTintColor(QColor(1, 2, 3)); });
    EXPECT_EQ(tinted->pageControl()->pageIndicatorTintColor(), QColor(1, 2, 3));
}

TEST_F(XQNewFeatureVCTest, TheButtonSitsCentredRightAboveTheDots)
{
    struct Case
    {
        QSize own;
        QRect frame;
    };
    // Default: 0.6 of the width by 40, plus 20 in height; a button's own size is kept the same way.
    for (const Case& c : {Case{{}, QRect(75, kHeight - 30 - 60, 225, 60)},
                          Case{{100, 30}, QRect(137, kHeight - 30 - 50, 100, 50)}}) {
        SCOPED_TRACE(testing::Message() << c.own.width());
        XQNewFeatureVC* guide = showPictures(3, [&](XQNewFeatureVC& setUp) {
            auto own = std::make_unique<Button>();
            if (!c.own.isEmpty())
                own->resize(c.own);
            setUp.setCompleteBtn(std::move(own));
        });
        EXPECT_EQ(guide->completeBtn()->geometry(), c.frame);
    }
}

TEST_F(XQNewFeatureVCTest, ItsOwnButtonIsOutlinedAndRunsTheBlockOnEveryTap)
{
    int runs = 0;
    XQNewFeatureVC* guide = showPictures(3, [&](XQNewFeatureVC& setUp) {
        setUp.setCompleteBtnTitle(QStringLiteral("开启省钱之旅"));
        setUp.setCompleteBlock([&] { ++runs; });
    });
    auto* button = qobject_cast<Button*>(guide->completeBtn());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->objectName(), "completeBtn");
    EXPECT_EQ(button->text(), "开启省钱之旅");
    EXPECT_EQ(button->cornerRadius(), 8);
    EXPECT_EQ(button->borderWidth(), 1);
    EXPECT_EQ(button->borderColor(), QColor(Qt::white));
    // At offset 0 the button is two pages away, so tapButton is expected to find nothing to tap.
    EXPECT_FALSE(tapButton(QStringLiteral("开启省钱之旅"))) << "it is on the last page, out of sight";
    EXPECT_EQ(runs, 0);

    guide->scrollView()->setContentOffset(QPoint(2 * kWidth, 0));
    for (int tapCount = 1; tapCount <= 3; ++tapCount) {
        ASSERT_TRUE(tapButton(QStringLiteral("开启省钱之旅")));
        EXPECT_EQ(runs, tapCount);
    }
    int second = 0;
    // Swapping the block after the guide is shown takes effect on the next tap.
    guide->setCompleteBlock([&] { ++second; });
    ASSERT_TRUE(tapButton(QStringLiteral("开启省钱之旅")));
    EXPECT_EQ(second, 1) << "the block is read at each tap";
    // With an empty block the tap still lands but runs nothing: runs stays 3 and second stays 1,
    // which totals 4.
    guide->setCompleteBlock({});
    EXPECT_TRUE(tapButton(QStringLiteral("开启省钱之旅")));
    EXPECT_EQ(runs + second, 4);
}

TEST_F(XQNewFeatureVCTest, TheCurrentDotTurnsAtHalfAPage)
{
    XQNewFeatureVC* guide = showPictures(3);
    struct Case
    {
        int offset;
        int page;
    };
    // The dot turns at half a page (187.5): 187 stays on 0 and 188 goes to 1; 562 stays on 1 and
    // 563 goes to 2.
    for (const Case& c : {Case{0, 0}, Case{187, 0}, Case{188, 1}, Case{562, 1}, Case{563, 2}, Case{750, 2}}) {
        guide->scrollView()->setContentOffset(QPoint(c.offset, 0));
        EXPECT_EQ(guide->pageControl()->currentPage(), c.page) << c.offset;
    }
}

TEST_F(XQNewFeatureVCTest, SwipingTurnsPagesAndRemembersWhereTheDragBegan)
{
    XQNewFeatureVC* guide = showPictures(3);
    // A 210 px drag passes half a page, so the dot moves before release. After settling, paging
    // snaps the offset to 375, and fromePage keeps the page the drag began on.
    drag(QPoint(300, 300), QPoint(90, 300));
    EXPECT_EQ(guide->pageControl()->currentPage(), 1) << "past half a page while the finger is down";
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(guide->scrollView()->contentOffset(), QPoint(kWidth, 0));
    EXPECT_EQ(guide->fromePage(), 0);

    drag(QPoint(300, 300), QPoint(60, 300));
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(guide->fromePage(), 1);
    EXPECT_EQ(guide->pageControl()->currentPage(), 2);
    // From the last page a further swipe stays at 750, since there is no content beyond it.
    drag(QPoint(300, 300), QPoint(60, 300));
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(guide->scrollView()->contentOffset(), QPoint(2 * kWidth, 0)) << "no page past the last";
}

TEST_F(XQNewFeatureVCTest, ScreenPagesHearWhenTheyComeToRestAndWhenTheyWereLeft)
{
    QStringList journal;
    std::vector<std::unique_ptr<ViewController>> screens;
    for (int index = 0; index < 3; ++index)
        screens.push_back(std::make_unique<JournalPage>(index, &journal));
    XQNewFeatureVC* guide = show(std::make_unique<XQNewFeatureVC>(std::move(screens)));
    ASSERT_EQ(guide->controllersArray().size(), 3);
    // Controller pages are laid out like pictures, so page 1's view starts at x = 375.
    EXPECT_EQ(guide->controllersArray().at(1)->view()->geometry(), QRect(kWidth, 0, kWidth, kHeight));
    EXPECT_FALSE(guide->completeBtn());

    // After a swipe from page 0 to page 1, the new page hears it came to rest before the old page
    // hears it was left.
    drag(QPoint(300, 300), QPoint(60, 300));
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(journal, QStringList({"foreground 1", "background 0"}));

    journal.clear();
    // A 100 px drag is under half a page, so the scroll snaps back. Page 1 hears both calls
    // because it is both where the drag began and where it rests.
    drag(QPoint(300, 300), QPoint(200, 300));
    advance(ScrollView::kDefaultSettleMs);
    EXPECT_EQ(journal, QStringList({"foreground 1", "background 1"})) << "back on the page it began on";
}

TEST_F(XQNewFeatureVCTest, HidesTheStatusBarWhileShown)
{
    showPictures(3);
    EXPECT_TRUE(window().isStatusBarHidden());
    setRoot(std::make_unique<ViewController>());
    // Replacing the guide as root restores the status bar.
    EXPECT_FALSE(window().isStatusBarHidden());
}

// Keeps the three pages in /tmp for a person to look at: a white current dot, grey others, and the
// outlined button on the last one.
TEST_F(XQNewFeatureVCTest, DrawsItsThreePages)
{
    XQNewFeatureVC* guide = showPictures(3, [](XQNewFeatureVC& setUp) {
        setUp.setPageIndicatorTintColor(Qt::gray);
        setUp.setCompleteBtnTitle(QStringLiteral("开启省钱之旅"));
    });
    for (int page = 0; page < 3; ++page) {
        guide->scrollView()->setContentOffset(QPoint(page * kWidth, 0));
        const QImage shot = window().grabScreenshot();
        // A failed save fails the test, so /tmp must be writable.
        ASSERT_TRUE(shot.save(QStringLiteral("/tmp/guide-%1.png").arg(page + 1)));
        // The dot centre is given in page-control coordinates and is mapped into the window before
        // sampling the screenshot.
        const QPointF dot = guide->pageControl()->mapTo(&window(), guide->pageControl()->dotCentre(page));
        EXPECT_EQ(shot.pixelColor(dot.toPoint()), QColor(Qt::white)) << page;
        EXPECT_NE(shot.pixelColor(10, 10), QColor(Qt::white)) << "a coloured picture fills the page";
    }
    const QImage last = window().grabScreenshot();
    const QRect button = guide->completeBtn()->geometry();
    // The button's geometry is relative to the last picture. It lines up with window pixels
    // because that picture fills the window at the final offset.
    EXPECT_GT(last.pixelColor(button.center().x(), button.top()).lightness(), 240) << "the white outline";
}

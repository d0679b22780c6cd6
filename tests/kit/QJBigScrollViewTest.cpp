/*
 * Checks how QJBigScrollView reuses its three page views. The fixture builds pagers under a root
 * controller and records every page number the pager reports through its Bgbolck callback. A
 * simulated drag moves the offset and then ends the deceleration. Tests look at where each cached
 * view moves, its order in the cache, the loading view, and the title it gets once events are
 * processed.
 */
#include "kit/QJBigScrollView.h"

#include "kit/QJsampleView.h"
#include "kit/TextRows.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

class QJBigScrollViewTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        root = setRoot(std::make_unique<ViewController>());
    }
    QJBigScrollView* makePager(const QStringList& titles)
    {
        // Each page the pager reports is appended to `pages`, so an empty list means nothing was
        // reported.
        auto* pager = new QJBigScrollView(root, titles);
        pager->setBgbolck([this](qint64 page) { pages.append(page); });
        return pager;
    }
    static QList<int> cacheXs(const QJBigScrollView* pager)
    {
        // The x of each cached view in cache order, compared before and after to show that nothing
        // moved.
        QList<int> xs;
        for (const QJsampleView* view : pager->reuseViewArr())
            xs.append(view->x());
        return xs;
    }
    // As a drag from one page's offset that settles on another.
    static void page(QJBigScrollView* pager, int fromX, int toX)
    {
        // The drag starts at fromX, and the end of deceleration is signalled at toX, in the order
        // a real drag delivers them.
        pager->setContentOffset({fromX, 0});
        pager->scrollViewWillBeginDragging();
        pager->setContentOffset({toX, 0});
        pager->scrollViewDidEndDecelerating();
    }

    ViewController* root = nullptr;
    QList<qint64> pages;
    const QStringList five{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                           QStringLiteral("四"), QStringLiteral("五")};
};

TEST_F(QJBigScrollViewTest, ThreePageViewsUnderTheBarWhateverTheTitles)
{
    QJBigScrollView* pager = makePager({QStringLiteral("只有一页")});
    EXPECT_EQ(pager->geometry(), QRect(0, 44, 375, 623));
    EXPECT_EQ(pager->contentSize(), QSize(375, 623));
    EXPECT_TRUE(pager->isPagingEnabled());
    EXPECT_FALSE(pager->bounces());
    ASSERT_EQ(pager->reuseViewArr().size(), 3);
    // Three views, one view width (375) apart, even when there is only one title.
    EXPECT_EQ(cacheXs(pager), (QList<int>{0, 375, 750}));
    EXPECT_EQ(pager->getReuseViewFromArr(0)->title(), QStringLiteral("只有一页"));
    // The spare views carry empty titles.
    EXPECT_EQ(pager->getReuseViewFromArr(1)->title(), QString());
    EXPECT_EQ(pager->getReuseViewFromArr(2)->title(), QString());

    const QJsampleView* first = pager->getReuseViewFromArr(0);
    TextRows* rows = first->rows();
    ASSERT_EQ(rows->count(), 20);
    EXPECT_EQ(rows->textOfRow(19), QStringLiteral("只有一页"));
    EXPECT_EQ(rows->cellForRow(1)->geometry().top(), 30);
    EXPECT_EQ(rows->cellForRow(0)->palette().color(QPalette::Window), QColor(Qt::lightGray));
    EXPECT_EQ(rows->cellForRow(0)->reuseIdentifier(), QStringLiteral("statusCell"));
}

TEST_F(QJBigScrollViewTest, PagingOnMovesTheViewBehindAndReloadsItUnderTheLoadingView)
{
    QJBigScrollView* pager = makePager(five);
    QJsampleView* v0 = pager->getReuseViewFromArr(0);

    // Paging from 750 (page 2) to 1125 (page 3) moves v0 from 0 to 1125 and to the end of the
    // cache. offset() still reports the starting 750.
    page(pager, 750, 1125);
    EXPECT_EQ(pager->offset(), 750);
    EXPECT_EQ(pager->reuseViewArr().last(), v0);
    EXPECT_EQ(v0->x(), 1125);
    ASSERT_NE(pager->loadingView(), nullptr);
    EXPECT_TRUE(pager->loadingView()->isVisible());
    EXPECT_EQ(pages, QList<qint64>{3});
    // The new title and rows arrive only once events are processed, and the loading view goes with
    // them.
    processEvents();
    EXPECT_EQ(v0->title(), QStringLiteral("四"));
    EXPECT_EQ(v0->rows()->textOfRow(0), QStringLiteral("四"));
    EXPECT_EQ(pager->loadingView(), nullptr);

    // The cache now ends with the view just moved: paging back takes that one.
    page(pager, 1125, 375);
    // The view that was moved last sits at the end of the cache, so v0 is the one taken again.
    EXPECT_EQ(pager->reuseViewArr().last(), v0);
    EXPECT_EQ(v0->x(), 375);
    processEvents();
    EXPECT_EQ(v0->title(), QStringLiteral("二"));
    EXPECT_EQ(pages, (QList<qint64>{3, 1}));

    // Settling back on the same page moves nothing but still reports it.
    const QList<int> before = cacheXs(pager);
    // A drag that settles where it started moves no view but still reports page 1.
    page(pager, 375, 375);
    EXPECT_EQ(cacheXs(pager), before);
    EXPECT_EQ(pages, (QList<qint64>{3, 1, 1}));
}

TEST_F(QJBigScrollViewTest, SettlingOutsideThePagesMovesNothingAndReportsNothing)
{
    QJBigScrollView* pager = makePager(five);
    const QList<int> before = cacheXs(pager);
    // With five titles the pages span 0 to 1500, so -375 and 1875 lie outside.
    page(pager, 0, -375);
    page(pager, 1500, 1875);
    EXPECT_EQ(cacheXs(pager), before);
    EXPECT_TRUE(pages.isEmpty());
    EXPECT_EQ(pager->loadingView(), nullptr);
}

TEST_F(QJBigScrollViewTest, JumpingToAPageTakesAViewFromTheLeftOrRightEnd)
{
    QJBigScrollView* pager = makePager(five);
    QJsampleView* v0 = pager->getReuseViewFromArr(0);
    QJsampleView* v1 = pager->getReuseViewFromArr(1);
    // Jumping to page 4 sets the offset to 4 × 375 and moves v0 there.
    pager->setBgScrollViewContentOffset(4);
    EXPECT_EQ(pager->contentOffset(), QPoint(1500, 0));
    EXPECT_EQ(v0->x(), 1500);
    processEvents();
    EXPECT_EQ(v0->title(), QStringLiteral("五"));

    pager->setBgScrollViewContentOffset(1);
    EXPECT_EQ(pager->contentOffset(), QPoint(375, 0));
    EXPECT_EQ(v0->x(), 375);
    processEvents();
    EXPECT_EQ(v0->title(), QStringLiteral("二"));

    pager->setBgScrollViewContentOffset(2);
    EXPECT_EQ(v1->x(), 750);
    // Jumps made with setBgScrollViewContentOffset never call the page callback.
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(QJBigScrollViewTest, JumpingToAPageThatDoesNotExistDoesNothing)
{
    QJBigScrollView* pager = makePager(five);
    const QList<int> before = cacheXs(pager);
    // 5 equals the number of titles, so it is past the last page, as are 7 and -1.
    for (qint64 page : {5, 7, -1}) {
        SCOPED_TRACE(page);
        pager->setBgScrollViewContentOffset(page);
        processEvents();
        EXPECT_EQ(pager->contentOffset(), QPoint(0, 0));
        EXPECT_EQ(cacheXs(pager), before);
        EXPECT_EQ(pager->loadingView(), nullptr);
    }
}

// Two quick page changes share one loading view, and it goes once the pages have reloaded.
TEST_F(QJBigScrollViewTest, NoLoadingViewIsLeftBehindByQuickPageChanges)
{
    // Two jumps happen before any events are processed, so both reloads are still pending.
    QJBigScrollView* pager = makePager(five);
    pager->setBgScrollViewContentOffset(3);
    pager->setBgScrollViewContentOffset(1);
    processEvents();
    // Searching the window by object name finds every loading view, even one the pager no longer
    // points to.
    const QList<QWidget*> loading = window().findChildren<QWidget*>(QStringLiteral("loadingView"));
    EXPECT_TRUE(
        std::none_of(loading.cbegin(), loading.cend(), [](QWidget* view) { return view->isVisible(); }));
}

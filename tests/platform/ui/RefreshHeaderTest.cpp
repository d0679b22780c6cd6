/*
 * Tests RefreshHeader on a ScrollView and on a WebView: pulls that stop short of the header's
 * height or go past it, refreshes begun from code, lists shorter than their frame, and a web page
 * that can only be pulled from its top. The base fixture puts a plain ViewController at the root,
 * counts runs of the refreshing block and records every stateChanged. The list fixture adds a
 * ScrollView 600 high over 2000 points of content. Tests call advance(kSettled) before checking
 * offsets so that any spring-back has finished.
 */
#include "platform/ui/RefreshHeader.h"

#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

namespace {
using State = RefreshHeader::State;
// One second, in milliseconds, passed to advance as time enough for the list or page to come to
// rest.
constexpr qint64 kSettled = 1000;
} // namespace

// A full-window screen whose view holds the list or the page under test.
class RefreshHeaderTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        root = setRoot(std::make_unique<ViewController>());
    }

    RefreshHeader::RefreshingBlock countRefreshes()
    {
        // Each call of the block is one refresh started, so tests compare the count to tell
        // whether a repeated begin was ignored.
        return [this] { ++refreshes; };
    }

    void recordStates(RefreshHeader* header)
    {
        // The header is the context object, so Qt drops the connection when the header is deleted
        // and the lambda never appends after that.
        QObject::connect(header, &RefreshHeader::stateChanged, header,
                         [this](State state) { states << state; });
    }

    ViewController* root = nullptr;
    int refreshes = 0;
    QList<State> states;
};

class RefreshHeaderListTest : public RefreshHeaderTest
{
protected:
    void SetUp() override
    {
        RefreshHeaderTest::SetUp();
        list = new ScrollView(root->view());
        list->setGeometry(0, 0, 375, 600);
        list->setContentSize(QSize(375, 2000));
        list->show();
        header = RefreshHeader::attach(list, countRefreshes());
        recordStates(header);
        processEvents();
    }

    ScrollView* list = nullptr;
    RefreshHeader* header = nullptr;
};

TEST_F(RefreshHeaderListTest, AShortPullOnlyShowsTheHintAndSpringsBack)
{
    EXPECT_EQ(header->text(), QStringLiteral("下拉可以刷新"));
    // text() holds the idle hint even while shows() finds it off screen, covered by the content at
    // offset 0.
    EXPECT_FALSE(shows(QStringLiteral("下拉可以刷新"))) << "hidden while the content covers it";
    // The content follows at half the finger's pace: 50 points, short of the header's 54.
    drag(QPoint(100, 200), QPoint(100, 300));
    advance(kSettled);

    EXPECT_EQ(refreshes, 0);
    // No states are recorded: a pull short of the header's height never reaches Pulling.
    EXPECT_TRUE(states.isEmpty());
    EXPECT_EQ(list->contentOffset(), QPoint(0, 0));
    EXPECT_EQ(header->text(), QStringLiteral("下拉可以刷新"));
}

TEST_F(RefreshHeaderListTest, APullPastTheHeaderRefreshesOnceAndHoldsTheHeaderInViewUntilTheEnd)
{
    // 150 points of finger movement give 75 of pull, which is past 54, so the release goes through
    // Pulling to Refreshing and runs the block once.
    drag(QPoint(100, 150), QPoint(100, 300));
    EXPECT_EQ(states, (QList<State>{State::Pulling, State::Refreshing}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(header->text(), QStringLiteral("正在刷新数据中..."));

    advance(kSettled);
    // While refreshing, the list rests at offset -kHeight, which keeps the header at the top of
    // the frame.
    EXPECT_EQ(list->contentOffset(), QPoint(0, -RefreshHeader::kHeight));
    EXPECT_EQ(header->geometry(), QRect(0, 0, 375, RefreshHeader::kHeight));
    EXPECT_TRUE(header->isVisible());

    // Asking again while the list refreshes starts nothing.
    header->beginRefreshing();
    EXPECT_EQ(refreshes, 1);

    header->endRefreshing();
    advance(kSettled);
    EXPECT_EQ(header->state(), State::Idle);
    EXPECT_EQ(header->text(), QStringLiteral("下拉可以刷新"));
    EXPECT_EQ(list->contentOffset(), QPoint(0, 0));
    // After the end the offset is back to 0 and the header is hidden again.
    EXPECT_FALSE(header->isVisible());
}

TEST_F(RefreshHeaderListTest, BeginningFromCodeBringsTheHeaderIntoViewFromAnywhere)
{
    list->setContentOffset(QPoint(0, 800));
    header->beginRefreshing();
    advance(kSettled);
    EXPECT_EQ(refreshes, 1);
    // Starting from offset 800, beginRefreshing scrolls all the way up to -kHeight so that the
    // header shows.
    EXPECT_EQ(list->contentOffset(), QPoint(0, -RefreshHeader::kHeight));

    // The list scrolled on meanwhile: ending leaves it where the user put it.
    list->setContentOffset(QPoint(0, 300));
    header->endRefreshing();
    advance(kSettled);
    EXPECT_EQ(list->contentOffset(), QPoint(0, 300));
}

// One row in a tall frame: nothing to scroll, yet the list bounces under the finger and refreshes.
TEST_F(RefreshHeaderListTest, AListShorterThanItsFrameIsPulledToRefreshAndSpringsBack)
{
    // 44 points of content in a 600-point frame leave no scroll range, yet the drag still pulls
    // the header in.
    list->setContentSize(QSize(375, 44));
    drag(QPoint(100, 150), QPoint(100, 300));
    EXPECT_EQ(refreshes, 1);
    advance(kSettled);
    EXPECT_EQ(list->contentOffset(), QPoint(0, -RefreshHeader::kHeight));

    header->endRefreshing();
    advance(kSettled);
    EXPECT_EQ(list->contentOffset(), QPoint(0, 0));

    // A drag up bounces too, and comes back to rest at the top.
    drag(QPoint(100, 300), QPoint(100, 150));
    advance(kSettled);
    // The upward drag leaves no lasting offset and starts no refresh, so the count stays at 1.
    EXPECT_EQ(list->contentOffset(), QPoint(0, 0));
    EXPECT_EQ(refreshes, 1);
}

// Real time: a page served on loopback, shown in the window.
TEST_F(RefreshHeaderTest, AWebPageIsPulledDownOnlyFromItsTop)
{
    // The server answers "long" with a page 3000 high and no margin, so it can scroll well past
    // the 600-point view.
    ScriptedServer server;
    server.setReply(QStringLiteral("long"),
                    ScriptedServer::Reply::with("text/html; charset=utf-8",
                                                "<html><body style='margin:0'><div style='height:3000px'>"
                                                "long</div></body></html>"));
    auto* web = new WebView(root->view());
    web->setGeometry(0, 0, 375, 600);
    web->show();
    RefreshHeader* header = RefreshHeader::attach(web, countRefreshes());
    recordStates(header);
    bool loaded = false;
    QObject::connect(web, &WebView::loadFinished, web, [&] { loaded = true; });
    web->load(QUrl(server.baseUrl() + QStringLiteral("long")));
    // This is a real network load, so the test waits up to 20 seconds for it to finish.
    ASSERT_TRUE(waitFor([&] { return loaded; }, 20000));

    drag(QPoint(100, 150), QPoint(100, 300));
    EXPECT_EQ(states, (QList<State>{State::Pulling, State::Refreshing}));
    EXPECT_EQ(refreshes, 1);
    advance(kSettled);
    // On a web view the header makes its room through topInset, not through a content offset.
    EXPECT_EQ(web->topInset(), RefreshHeader::kHeight);
    EXPECT_EQ(header->geometry(), QRect(0, 0, 375, RefreshHeader::kHeight));

    header->endRefreshing();
    advance(kSettled);
    EXPECT_EQ(web->topInset(), 0);
    EXPECT_FALSE(header->isVisible());

    // Scrolled down, the same drag is the page's own.
    web->evaluateJavaScript(QStringLiteral("window.scrollTo(0, 500)"));
    // The scroll happens inside the page, so the test waits until the reported position has moved
    // before it drags.
    ASSERT_TRUE(waitFor([&] { return web->scrollPosition().y() > 0; }));
    drag(QPoint(100, 150), QPoint(100, 300));
    advance(kSettled);
    EXPECT_EQ(refreshes, 1);
    // With the page away from its top, the drag scrolls the page: no refresh starts and no inset
    // is added.
    EXPECT_EQ(web->topInset(), 0);
}

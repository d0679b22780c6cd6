#include "account/CacheCleaner.h"

#include "platform/net/CookieJar.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QNetworkCookie>
#include <QObject>

// Owners that report done only when the test says so.
class CacheCleanerTest : public AppTest
{
protected:
    CacheCleaner::Owner heldOwner(int index)
    {
        return [this, index](std::function<void()> done) { held[index] = std::move(done); };
    }

    void clear(qint64 delayMs)
    {
        CacheCleaner::clear({heldOwner(0), heldOwner(1)}, delayMs, &context, [this] { ++finished; });
    }

    QObject context;
    std::function<void()> held[2];
    int finished = 0;
};

TEST_F(CacheCleanerTest, FinishesOnlyOnceEveryOwnerIsDoneAndTheDelayHasPassed)
{
    struct Case
    {
        const char* name;
        // The steps in order: 0 and 1 are the owners reporting, -1 the delay passing.
        QList<int> steps;
    };
    for (const Case& c : {Case{"owners first", {0, 1, -1}}, Case{"delay first", {-1, 1, 0}},
                          Case{"delay between", {1, -1, 0}}}) {
        SCOPED_TRACE(c.name);
        finished = 0;
        clear(3000);
        for (qsizetype step = 0; step < c.steps.size(); ++step) {
            EXPECT_EQ(finished, 0) << "before step " << step;
            if (c.steps.at(step) < 0)
                advance(3000);
            else
                held[c.steps.at(step)]();
        }
        EXPECT_EQ(finished, 1);
        advance(5000);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(CacheCleanerTest, AScreenGoneMeanwhileHearsNothing)
{
    auto screen = std::make_unique<QObject>();
    bool told = false;
    CacheCleaner::clear({heldOwner(0)}, 1000, screen.get(), [&] { told = true; });
    screen.reset();
    held[0]();
    advance(1000);
    EXPECT_FALSE(told);
}

// The settings screen's clearing, with a web page open on the service's web session: the pages'
// cache goes, the session stays, so the pages still know the user afterwards.
class CacheCleanerWebTest : public UiTest
{
protected:
    void TearDown() override
    {
        for (const QNetworkCookie& cookie : CookieJar::shared().allCookies())
            CookieJar::shared().deleteCookie(cookie);
        UiTest::TearDown();
    }

    // Loads the page and gives the cookie header it went out with.
    QByteArray loadWith(WebView& page)
    {
        const int before = server.requestCount();
        page.load(QUrl(server.baseUrl() + QStringLiteral("tutorial")));
        if (!waitFor([&] { return server.requestCount() > before; }, 20000))
            return "(not requested)";
        return server.requests().last().header("cookie");
    }

    ScriptedServer server;
};

TEST_F(CacheCleanerWebTest, ClearingTheCachesKeepsTheWebPagesSession)
{
    server.setReply(QStringLiteral("tutorial"),
                    ScriptedServer::Reply::with("text/html; charset=utf-8", "<title>教程</title>"));
    QNetworkCookie session("REBATESESSID", "web-session-1");
    session.setDomain(QStringLiteral("127.0.0.1"));
    session.setPath(QStringLiteral("/"));
    ASSERT_TRUE(CookieJar::shared().insertCookie(session));
    WebView page(&window());
    ASSERT_TRUE(loadWith(page).contains("REBATESESSID=web-session-1"));
    ASSERT_TRUE(waitFor([&] { return !page.isLoading(); }, 20000));

    bool finished = false;
    CacheCleaner::clear(CacheCleaner::appCaches(), 1000, &page, [&] { finished = true; });
    advance(1000);
    ASSERT_TRUE(waitFor([&] { return finished; }, 20000));
    // The engine empties its cache in the background and may drop more than that meanwhile.
    waitFor([] { return false; }, 3000);

    EXPECT_TRUE(loadWith(page).contains("REBATESESSID=web-session-1"));
    EXPECT_FALSE(CookieJar::shared().allCookies().isEmpty());
}

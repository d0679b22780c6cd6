#include "SlidingUiTest.h"
#include "WebPageScreen.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

#include <QFile>

namespace {
// Whether the process has mapped the web engine module, which starts the engine.
bool engineModuleMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("librebate-webengine");
}

std::unique_ptr<WebPageScreen> titledPage(const QString& title)
{
    return std::make_unique<WebPageScreen>(
        QStringLiteral("<html><head><title>%1</title></head><body>ok</body></html>").arg(title));
}
} // namespace

// The engine holds the main thread for half a second or more as it starts: the first web screen of a
// process slides in without it, and it starts once the screen has landed. Its libraries are mapped
// on a worker meanwhile.
class WebEngineStartTest : public SlidingUiTest
{
protected:
    void SetUp() override
    {
        SlidingUiTest::SetUp();
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    }

    WebPageScreen* push(const QString& title)
    {
        auto screen = titledPage(title);
        WebPageScreen* pushed = screen.get();
        nav->pushViewController(std::move(screen), true);
        processEvents();
        return pushed;
    }

    int xOf(ViewController* screen) { return screen->view()->mapTo(&window(), QPoint()).x(); }

    NavigationController* nav = nullptr;
};

TEST_F(WebEngineStartTest, TheFirstWebScreenSlidesInAtOnceAndItsPageLoadsOnceItHasLanded)
{
    if (engineModuleMapped())
        GTEST_SKIP() << "an earlier test in this process started the engine";
    WebPageScreen* first = push(QStringLiteral("第一页"));
    int finished = 0;
    QObject::connect(first->web, &WebView::loadFinished, first->web, [&] { ++finished; });
    EXPECT_TRUE(waitFor(engineModuleMapped, 20000)) << "mapped while the slide stands at its first frame";

    for (qint64 at = 0; at < SlideTransition::kDurationMs; at += 50) {
        EXPECT_GT(xOf(first), 0) << "still sliding at " << at << " ms";
        EXPECT_FALSE(first->web->hasEngineView()) << "the engine waits for the slide, at " << at << " ms";
        EXPECT_TRUE(first->web->isLoading()) << "the load has started for the user";
        advance(50);
    }
    ASSERT_EQ(xOf(first), 0);
    EXPECT_TRUE(waitFor([&] { return first->web->hasEngineView(); }, 20000));
    ASSERT_TRUE(waitFor([&] { return finished == 1; }, 20000));
    EXPECT_EQ(first->web->title(), QStringLiteral("第一页"));

    // With the engine up, a web screen's page is there before its slide starts.
    WebPageScreen* second = push(QStringLiteral("第二页"));
    EXPECT_GT(xOf(second), 0);
    EXPECT_TRUE(second->web->hasEngineView());
}

// A web view made and asked for a load while the engine is away hears that the load started at once,
// and not again when the page starts it.
TEST_F(WebEngineStartTest, ALoadWaitingForTheEngineIsAnnouncedOnce)
{
    if (engineModuleMapped())
        GTEST_SKIP() << "an earlier test in this process started the engine";
    WebView web;
    QStringList heard;
    QObject::connect(&web, &WebView::loadStarted, &web, [&] { heard << QStringLiteral("started"); });
    QObject::connect(&web, &WebView::loadFinished, &web, [&] { heard << QStringLiteral("finished"); });
    web.loadHtml(QStringLiteral("<html><body>ok</body></html>"));
    EXPECT_EQ(heard, QStringList{QStringLiteral("started")});
    ASSERT_TRUE(waitFor([&] { return heard.size() > 1; }, 20000));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("started"), QStringLiteral("finished")}));
}

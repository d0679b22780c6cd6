#include "WebPageScreen.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

namespace {
const QColor kPageColour(0x12, 0x9A, 0x5C);

// A screen whose whole view is a web page of one colour.
std::unique_ptr<WebPageScreen> colouredPage()
{
    return std::make_unique<WebPageScreen>(
        QStringLiteral("<html><body style='margin:0;background:%1'></body></html>").arg(kPageColour.name()));
}

// Shaped as the coupon and service pages: the screen hands its page to another screen, pushed over it
// while its own view loads, and keeps an empty web view of its own underneath.
class HandingOverScreen : public ViewController
{
public:
    WebPageScreen* page = nullptr;

protected:
    void viewDidLoad() override
    {
        auto screen = colouredPage();
        page = screen.get();
        navigationController()->pushViewController(std::move(screen), true);
        auto* own = new WebView(view());
        own->setGeometry(view()->rect());
        own->show();
        own->loadHtml(QStringLiteral("<html><body style='background:#eeeeee'></body></html>"));
    }
};

// The child's X server: a display number of its own, so that parallel runs never share one.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp")});
        if (server_.waitForReadyRead(10000))
            display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine()).trimmed();
    }

    ~VirtualDisplay()
    {
        server_.terminate();
        server_.waitForFinished(5000);
    }

    QString name() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

QString currentTestFilter()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("--gtest_filter=%1.%2")
        .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()));
}
} // namespace

class WebViewWindowTest : public UiTest
{
protected:
    // The page draws on its own schedule after it has loaded.
    bool showsPageColour()
    {
        return waitFor(
            [&] {
                const QImage shot = window().grabScreenshot();
                return shot.pixelColor(shot.width() / 2, shot.height() / 2) == kPageColour;
            },
            20000);
    }

    // Runs this test again in a process of its own on the platform, with an X server of its own as
    // its display; empty when it passed.
    static std::optional<QString> failureWithDisplay(const QString& platform)
    {
        VirtualDisplay display;
        if (display.name().isEmpty())
            return QStringLiteral("Xvfb did not start");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        // The X server's GL driver, loaded and unloaded by the system, leaves allocations that a
        // leak check cannot name; this run only checks the window, the offscreen runs check for leaks.
        const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-platform"), platform, currentTestFilter()});
        if (!child.waitForFinished(120000))
            return QStringLiteral("the run on X11 did not finish");
        const QString output = QString::fromUtf8(child.readAll());
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return output;
        return std::nullopt;
    }

    static bool isChildRunOn(const QString& platform)
    {
        return QGuiApplication::platformName() == platform && !qEnvironmentVariableIsEmpty("DISPLAY");
    }

    static void runInChildOn(const QString& platform)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "needs Xvfb";
        const std::optional<QString> failure = failureWithDisplay(platform);
        EXPECT_FALSE(failure) << failure.value_or(QString()).toStdString();
    }
};

TEST_F(WebViewWindowTest, APresentedWebPageDrawsItsContent)
{
    auto caller = std::make_unique<HandingOverScreen>();
    HandingOverScreen* handingOver = caller.get();
    setRoot(std::make_unique<ViewController>())
        ->presentViewController(std::make_unique<NavigationController>(std::move(caller)), true);
    ASSERT_NE(handingOver->page, nullptr);
    ASSERT_TRUE(waitFor([&] { return !handingOver->page->web->isLoading(); }, 20000));

    EXPECT_TRUE(showsPageColour());
}

// A web view drawn on OpenGL would make Qt recreate the native window, or switch the whole window to
// OpenGL composition, which the offscreen platform skips: there the test runs itself again on an X
// server.
TEST_F(WebViewWindowTest, TheNativeWindowOutlivesTheFirstWebScreenOnTheRasterPath)
{
    if (!isChildRunOn(QStringLiteral("xcb"))) {
        runInChildOn(QStringLiteral("xcb"));
        return;
    }
    auto* navigation = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    processEvents();
    const WId nativeWindow = window().winId();
    int nativeWindowsDestroyed = 0;
    const QObject counting;
    QObject::connect(window().windowHandle(), &QObject::destroyed, &counting,
                     [&] { ++nativeWindowsDestroyed; });

    auto screen = colouredPage();
    WebPageScreen* page = screen.get();
    navigation->pushViewController(std::move(screen), true);
    ASSERT_TRUE(waitFor([&] { return !page->web->isLoading(); }, 20000));
    ASSERT_TRUE(showsPageColour());

    EXPECT_EQ(nativeWindowsDestroyed, 0);
    EXPECT_EQ(window().winId(), nativeWindow);
    EXPECT_TRUE(window().windowHandle()->isVisible());
    EXPECT_EQ(window().windowHandle()->surfaceType(), QSurface::RasterSurface);
}

// With a display the offscreen platform can make OpenGL contexts, but its windows cannot show them.
TEST_F(WebViewWindowTest, AWebPageDrawsOffscreenWithADisplay)
{
    if (!isChildRunOn(QStringLiteral("offscreen"))) {
        runInChildOn(QStringLiteral("offscreen"));
        return;
    }
    auto* navigation = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    auto screen = colouredPage();
    WebPageScreen* page = screen.get();
    navigation->pushViewController(std::move(screen), true);
    ASSERT_TRUE(waitFor([&] { return !page->web->isLoading(); }, 20000));

    EXPECT_TRUE(showsPageColour());
}

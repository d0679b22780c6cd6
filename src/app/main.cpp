/*
 * Starts the app. After parsing the command line, a parse error, help, installing the desktop
 * entry, or handing over a message with no display reachable all take a console-only path on
 * QCoreApplication. Otherwise it creates the QApplication and applies the environment. It then
 * tries to pass a push file or URL message to an instance already listening on the data folder's
 * socket, and exits if that works. Failing that it registers the scenes and shows the window with
 * the launch screen. It listens on that socket itself, launches with options taken from the
 * message and delivers the message. It can also save a screenshot and quit after a delay.
 */
#include "account/AccountScenes.h"
#include "app/AppDelegate.h"
#include "app/AppEnvironment.h"
#include "app/DesktopEntry.h"
#include "app/FirstFrameTrace.h"
#include "app/LaunchOptions.h"
#include "app/LaunchSceneViewController.h"
#include "app/RowPaintTrace.h"
#include "app/SimulatorInbox.h"
#include "catalogue/CatalogueScenes.h"
#include "earnings/EarningsScenes.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/SimulatorSocket.h"
#include "platform/foundation/SystemLanguage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "promotions/PromotionsScenes.h"

#include <QApplication>
#include <cstdio>

namespace {
void scheduleScreenshot(Window& window, const LaunchOptions& options)
{
    // Seconds become milliseconds, truncated: for example, 2.5 gives 2500 and 0.0004 gives 0.
    const auto delayMs = static_cast<qint64>(options.screenshotAfterSeconds * 1000.0);
    // The file name is copied into the callback. The window is captured by reference; it lives in
    // main until exec returns.
    MainQueue::after(delayMs, &window, [&window, file = options.screenshotFile]() {
        if (!window.grabScreenshot().save(file, "PNG"))
            std::fprintf(stderr, "could not save the screenshot to %s\n", qPrintable(file));
        // The app quits whether or not the screenshot was saved; a failure only shows on stderr.
        QApplication::quit();
    });
}
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool handsAMessage(const LaunchOptions& options)
{
    return !options.pushFile.isEmpty() || !options.openUrl.isEmpty();
}

// Qt aborts when its platform cannot reach a display; the X and Wayland platforms need theirs.
bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // An explicit xcb platform needs DISPLAY and an explicit wayland one needs WAYLAND_DISPLAY.
    // Any other named platform, such as offscreen, counts as having a display. With none named,
    // either variable is enough.
    if (platform.startsWith("xcb"))
        return x;
    if (platform.startsWith("wayland"))
        return wayland;
    return !platform.isEmpty() || x || wayland;
}

QString inboxName()
{
    // The socket name comes from the data directory, so only instances sharing a data folder find
    // each other.
    return SimulatorSocket::nameFor(AppDirectories::dataDirectory());
}

// Without a display the message can only go to an app already running on the data folder.
int handOverWithoutWindow(const LaunchOptions& options)
{
    QString error;
    const std::optional<QByteArray> message = SimulatorInbox::messageFor(options, &error);
    if (!message) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        // Exit status 2 means the input was unusable, 1 means nothing was delivered or installed,
        // and 0 means success.
        return 2;
    }
    if (SimulatorSocket::send(inboxName(), *message))
        return 0;
    std::fprintf(stderr,
                 "no rebate-client is running on the data folder %s, and without a display none can start: "
                 "nothing was delivered\n",
                 qPrintable(AppDirectories::dataDirectory()));
    return 1;
}

// Help, mistakes, the desktop entry and handing a message to the running app need no window, so
// they work without a display too.
int runWithoutWindow(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rebate-client"));
    QString error;
    // The arguments are parsed again here because main does not pass its result on. This is also
    // where a failed parse gets reported.
    const std::optional<LaunchOptions> options = LaunchOptions::parse(QCoreApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    if (!options->helpText.isEmpty()) {
        std::printf("%s", qPrintable(options->helpText));
        return 0;
    }
    AppEnvironment::apply(*options);
    if (options->installDesktopEntry)
        return DesktopEntry::installForLaunch(*options) ? 0 : 1;
    return handOverWithoutWindow(*options);
}
} // namespace

int main(int argc, char** argv)
{
    QString error;
    const std::optional<LaunchOptions> options = LaunchOptions::parse(argumentsOf(argc, argv), &error);
    // A failed parse comes this way too, so its error is printed without ever needing a display.
    if (!options || !options->helpText.isEmpty() || options->installDesktopEntry ||
        (handsAMessage(*options) && !hasDisplay()))
        return runWithoutWindow(argc, argv);

    QApplication app(argc, argv);
    FirstFrameTrace trace;
    RowPaintTrace::installFromEnvironment(&app);
    QApplication::setApplicationName(QStringLiteral("rebate-client"));
    QApplication::setApplicationVersion(QStringLiteral(REBATE_APP_VERSION));
    SystemLanguage::installQtTranslations();

    LaunchSceneViewController::preparePicture(options->device);
    AppEnvironment::apply(*options);
    // The error text is checked rather than the result, because no message at all is normal when
    // neither a push file nor a URL was given.
    const std::optional<QByteArray> message = SimulatorInbox::messageFor(*options, &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    // If a running instance took the message, this process ends without opening a window. If
    // sending fails, the message goes to this instance's own launch below.
    if (message && SimulatorSocket::send(inboxName(), *message))
        return 0;

    // Scenes must be registered before any screen is made from a storyboard, which the tab shell
    // does when it loads.
    registerCatalogueScenes();
    registerAccountScenes();
    registerEarningsScenes();
    registerPromotionsScenes();

    Window window(options->device);
    window.setRootViewController(std::make_unique<LaunchSceneViewController>());
    window.makeKeyAndVisible();
    AppDelegate delegate(&window);
    Application::shared().setDelegate(&delegate);
    Application::shared().watch(&window);
    SimulatorInbox inbox(&delegate);
    // A failed listen only warns; this instance still runs but cannot receive messages from later
    // launches.
    if (!inbox.listen(inboxName()))
        std::fprintf(stderr, "another rebate-client uses this data folder\n");
    // The launch options come from the message, and the message itself is delivered only after the
    // launch.
    Application::shared().launch(message ? SimulatorInbox::launchOptionsFor(*message) : QVariantMap());
    if (message)
        inbox.deliver(*message);
    if (!options->screenshotFile.isEmpty())
        scheduleScreenshot(window, *options);
    const int status = QApplication::exec();
    // The delegate lives on main's stack, so it is cleared from the shared application before it
    // is destroyed.
    Application::shared().setDelegate(nullptr);
    return status;
}

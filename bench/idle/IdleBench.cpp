// Starts rebate-client against rebate-sandbox as a returning launch of the logged-in demo user, opens
// a screen as a user would (taps on an X server of the benchmark's own), lets it settle and measures
// the processor time the app takes at rest on it over a window: the home tab, 我的, the flash sale and
// the shake screen, each in a launch of its own. The home tab is measured offscreen too, for
// comparison; the budget holds under Xvfb.
#include "drive/DemoUser.h"
#include "drive/DrivenClient.h"
#include "drive/Finger.h"
#include "startup/LaunchStage.h"
#include "startup/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {
constexpr double kBudgetPercentOfOneCore = 0.5;
// The screen's pictures load and its first banner turns end within this.
constexpr int kSettleMs = 8000;
constexpr int kWindowMs = 30000;

// User plus system time of the whole process, all its threads, in clock ticks.
std::optional<qint64> processorTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which may hold spaces, start past its closing bracket.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

// A screen as a user reaches it from the home tab: the taps, in order (the entries of the home menu
// and the tab bar of the 375 x 667 window).
struct Screen
{
    QString name;
    QList<QPoint> taps;
};

const QList<Screen>& screens()
{
    static const QList<Screen> all{
        {QStringLiteral("home"), {}},
        {QStringLiteral("我的 (logged in)"), {QPoint(337, 642)}},
        {QStringLiteral("flash sale"), {QPoint(262, 345)}},
        {QStringLiteral("shake"), {QPoint(37, 345)}},
    };
    return all;
}

std::optional<double> percentAtRest(const QString& baseUrl, const QString& dataDir,
                                    const QStringList& environment, const Screen& screen)
{
    DrivenClient client(baseUrl, dataDir, environment);
    if (!client.waitForLine(QStringLiteral("tab shell shown"), 20000))
        return std::nullopt;
    client.idle(kSettleMs);
    if (!screen.taps.isEmpty()) {
        Finger finger(client.environmentValue(QStringLiteral("DISPLAY")), client.processId());
        for (const QPoint& point : screen.taps) {
            finger.tap(point);
            client.idle(kSettleMs);
        }
    }
    const std::optional<qint64> before = processorTicks(client.processId());
    QElapsedTimer window;
    window.start();
    client.idle(kWindowMs);
    const std::optional<qint64> after = processorTicks(client.processId());
    if (!before || !after || !client.isRunning())
        return std::nullopt;
    return 100.0 * double(*after - *before) / double(sysconf(_SC_CLK_TCK)) /
           (double(window.elapsed()) / 1000.0);
}

// Prints the figure; false when it is missing or, judged, over the budget.
bool report(const QString& where, const Screen& screen, const std::optional<double>& percent, bool judged)
{
    if (!percent) {
        std::printf("%s, %s: the app did not reach the screen or ended early\n", qPrintable(where),
                    qPrintable(screen.name));
        return false;
    }
    const bool within = *percent <= kBudgetPercentOfOneCore;
    std::printf("%s, %s at rest over %d s: %.2f%% of one core (budget %.2f%%)%s\n", qPrintable(where),
                qPrintable(screen.name), kWindowMs / 1000, *percent, kBudgetPercentOfOneCore,
                !judged ? " (for comparison)" : (within ? "" : " FAILED"));
    std::fflush(stdout);
    return !judged || within;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const LaunchStage stage;
    if (!stage.ready())
        return 1;
    DemoUser::logIn(stage.clientDir());
    const VirtualDisplay& display = stage.display();
    const QString onX = QStringLiteral("under Xvfb (%1)").arg(display.name());
    bool within = true;
    for (const Screen& screen : screens())
        within =
            report(onX, screen,
                   percentAtRest(stage.baseUrl(), stage.clientDir(), display.environment(), screen), true) &&
            within;
    const Screen& home = screens().first();
    report(QStringLiteral("offscreen"), home,
           percentAtRest(stage.baseUrl(), stage.clientDir(), {QStringLiteral("QT_QPA_PLATFORM=offscreen")},
                         home),
           false);
    return within ? 0 : 1;
}

// Starts rebate-client against rebate-sandbox as a returning launch of the logged-in demo user, on an
// X server of the benchmark's own, and times a tap on a screen's entry to the moment the screen has
// drawn the rows of its reply: the flash sale, the 超高返 pager, 我的订单 and 分销中心. The app's row
// trace says when the rows were drawn, on the monotonic clock that the benchmark reads just before
// the button goes down. Each launch opens one screen for the first time in the process, then goes
// back and opens it again, warm, a few times; every screen gets launches of its own. The medians are
// judged against the budgets.
#include "drive/DemoUser.h"
#include "drive/DrivenClient.h"
#include "drive/Finger.h"
#include "startup/LaunchStage.h"
#include "startup/VirtualDisplay.h"
#include "tap/DemoOrders.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
constexpr qint64 kFirstBudgetMs = 600;
constexpr qint64 kWarmBudgetMs = 300;
constexpr int kLaunches = 3;
constexpr int kWarmOpens = 4;
// The tab the entry is on (home, 我的) has its replies and pictures in and its animations over; the
// launch picture stays until the first pictures come, which a fresh sandbox draws when first asked.
constexpr int kSettleMs = 8000;
// The pushed screen's pictures load and the push animation ends before the benchmark goes back, and
// the pop ends before it taps again.
constexpr int kShownMs = 2000;
constexpr int kDrawnTimeoutMs = 10000;
// The back button of the 375 x 667 window's navigation bar.
constexpr QPoint kBack(25, 42);

// A screen as a user opens it from the home tab: the taps that lead to its entry, the entry, and the
// class of its view controller that draws the rows (a pager's page for the pager).
struct Screen
{
    QString name;
    QString traced;
    QList<QPoint> way;
    QPoint entry;
};

const QList<Screen>& screens()
{
    const QPoint mineTab(337, 642);
    static const QList<Screen> all{
        {QStringLiteral("flash sale"), QStringLiteral("KLHomeSecKillViewController"), {}, QPoint(262, 345)},
        {QStringLiteral("超高返 pager"), QStringLiteral("ProductCVViewController"), {}, QPoint(112, 345)},
        {QStringLiteral("我的订单"), QStringLiteral("OrderListViewController"), {mineTab}, QPoint(62, 395)},
        {QStringLiteral("分销中心"), QStringLiteral("DisCenterViewController"), {mineTab}, QPoint(312, 595)},
    };
    return all;
}

QString tracedScreens()
{
    QStringList names;
    for (const Screen& screen : screens())
        names << screen.traced;
    return names.join(u',');
}

struct Timings
{
    std::vector<qint64> first;
    std::vector<qint64> warm;
};

// From the button going down to the rows drawn; nothing when they were not drawn in time.
std::optional<qint64> timeOpen(DrivenClient& client, Finger& finger, const Screen& screen)
{
    static const QRegularExpression drawnAt(QStringLiteral("drawn at (\\d+) ms"));
    finger.moveTo(screen.entry);
    const auto tapped = std::chrono::steady_clock::now().time_since_epoch();
    finger.click();
    const std::optional<QString> line =
        client.waitForLine(QStringLiteral("rows of %1 drawn at").arg(screen.traced), kDrawnTimeoutMs);
    if (!line)
        return std::nullopt;
    return drawnAt.match(*line).captured(1).toLongLong() -
           std::chrono::duration_cast<std::chrono::milliseconds>(tapped).count();
}

// One launch: the first open, then the warm ones. False when a screen did not draw its rows.
bool openInLaunch(const QString& baseUrl, const QString& dataDir, const VirtualDisplay& display,
                  const Screen& screen, Timings& timings)
{
    DrivenClient client(baseUrl, dataDir,
                        display.environment() +
                            QStringList{QStringLiteral("REBATE_TRACE_ROWS=") + tracedScreens()});
    if (!client.waitForLine(QStringLiteral("tab shell shown"), 20000))
        return false;
    client.idle(kSettleMs);
    Finger finger(display.name(), client.processId());
    for (const QPoint& point : screen.way) {
        finger.tap(point);
        client.idle(kSettleMs);
    }
    for (int open = 0; open <= kWarmOpens; ++open) {
        const std::optional<qint64> ms = timeOpen(client, finger, screen);
        if (!ms) {
            std::printf("%s: open %d of the launch drew no rows\n", qPrintable(screen.name), open + 1);
            return false;
        }
        (open == 0 ? timings.first : timings.warm).push_back(*ms);
        client.idle(kShownMs);
        finger.tap(kBack);
        client.idle(kShownMs);
    }
    return true;
}

// Prints min, median and max; false when the median is over the budget.
bool report(const Screen& screen, const char* kind, std::vector<qint64> ms, qint64 budget)
{
    std::sort(ms.begin(), ms.end());
    const qint64 median = ms.at(ms.size() / 2);
    const bool within = median <= budget;
    std::printf("%s, %s open (%zu): min %lld, median %lld, max %lld ms (budget %lld ms for the median)%s\n",
                qPrintable(screen.name), kind, ms.size(), static_cast<long long>(ms.front()),
                static_cast<long long>(median), static_cast<long long>(ms.back()),
                static_cast<long long>(budget), within ? "" : " FAILED");
    std::fflush(stdout);
    return within;
}

bool measure(const QString& baseUrl, const QString& dataDir, const VirtualDisplay& display,
             const Screen& screen)
{
    Timings timings;
    for (int launch = 0; launch < kLaunches; ++launch) {
        if (!openInLaunch(baseUrl, dataDir, display, screen, timings)) {
            std::printf("%s: the app did not draw the screen's rows within %d ms, or ended early FAILED\n",
                        qPrintable(screen.name), kDrawnTimeoutMs);
            return false;
        }
    }
    const bool first = report(screen, "first", timings.first, kFirstBudgetMs);
    return report(screen, "warm", timings.warm, kWarmBudgetMs) && first;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const LaunchStage stage;
    if (!stage.ready() || !DemoOrders::recordLostOrders(stage.sandboxDir(), stage.baseUrl()))
        return 1;
    DemoUser::logIn(stage.clientDir());
    const VirtualDisplay& display = stage.display();
    std::printf("under Xvfb (%s), %d launches a screen, %d warm opens a launch\n", qPrintable(display.name()),
                kLaunches, kWarmOpens);
    bool within = true;
    // Screens named on the command line alone, else all.
    const QStringList chosen = QCoreApplication::arguments().mid(1);
    for (const Screen& screen : screens()) {
        if (chosen.isEmpty() || chosen.contains(screen.name))
            within = measure(stage.baseUrl(), stage.clientDir(), display, screen) && within;
    }
    return within ? 0 : 1;
}

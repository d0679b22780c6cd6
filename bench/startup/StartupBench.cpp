// Starts a bare Qt Widgets window and rebate-client (a returning launch against rebate-sandbox) in
// turn, several times each, and compares the medians of their first frames and of their peak memory up
// to the first frame, the whole life of the bare window. The app's peak when its tab shell has been
// built under the launch picture (still before any web screen) is reported too. Both run on an X server
// of their own, where the budgets hold, then on the offscreen platform for comparison.
#include "ChildLaunch.h"
#include "LaunchStage.h"
#include "VirtualDisplay.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
constexpr int kRuns = 10;
constexpr double kFirstFrameRatioBudget = 2.0;
constexpr double kMemoryRatioBudget = 1.5;
constexpr qint64 kShellBudgetMs = 1000;
constexpr auto kLaunchTimeout = std::chrono::seconds(20);
const QStringList kOffscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};

struct Launch
{
    qint64 firstFrameMs = -1;
    qint64 shellMs = -1;
    long firstFramePeakKiB = -1;
    long peakKiB = -1;
};

// Reads the program's lines until the one that ends the launch (or its output ends), noting when
// the first frame and the tab shell were reported.
Launch launchOnce(const QString& program, const QStringList& arguments, const QString& endLine,
                  const QStringList& environment)
{
    ChildLaunch child(program, arguments,
                      environment + QStringList{QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")});
    Launch launch;
    const auto deadline = std::chrono::steady_clock::now() + kLaunchTimeout;
    while (child.started()) {
        const std::optional<QString> line = child.nextLine(deadline);
        if (!line)
            break;
        if (launch.firstFrameMs < 0 && line->contains(QStringLiteral("first frame after"))) {
            launch.firstFrameMs = child.elapsedMs();
            launch.firstFramePeakKiB = child.peakSoFar();
        }
        if (launch.shellMs < 0 && line->contains(QStringLiteral("tab shell shown")))
            launch.shellMs = child.elapsedMs();
        if (!endLine.isEmpty() && line->contains(endLine))
            break;
    }
    launch.peakKiB = child.finish();
    // A program that ends with its first frame may be gone before it could be asked.
    if (launch.firstFramePeakKiB < 0 && launch.firstFrameMs >= 0)
        launch.firstFramePeakKiB = launch.peakKiB;
    return launch;
}

Launch bareWindow(const QStringList& environment)
{
    // It quits after its first paint; its whole life is the launch.
    return launchOnce(QStringLiteral(REBATE_BARE_WINDOW_PATH), {}, QString(), environment);
}

Launch app(const QString& baseUrl, const QString& dataDir, const QStringList& environment)
{
    return launchOnce(QStringLiteral(REBATE_CLIENT_PATH),
                      {QStringLiteral("--base-url"), baseUrl, QStringLiteral("--data-dir"), dataDir},
                      QStringLiteral("tab shell shown"), environment);
}

template <typename Value> Value median(QList<Value> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? Value(-1) : values.at(values.size() / 2);
}

// Pair by pair, so that a drift of the machine's speed cuts both sides of a pair alike.
template <typename Value> QList<double> ratios(const QList<Value>& apps, const QList<Value>& bares)
{
    QList<double> result;
    for (qsizetype i = 0; i < apps.size() && i < bares.size(); ++i)
        result << double(apps.at(i)) / double(bares.at(i));
    std::sort(result.begin(), result.end());
    return result;
}

struct Figures
{
    QList<qint64> firstFrames;
    QList<qint64> shells;
    QList<long> firstFramePeaksKiB;
    QList<long> peaksKiB;

    void add(const Launch& launch)
    {
        firstFrames << launch.firstFrameMs;
        shells << launch.shellMs;
        firstFramePeaksKiB << launch.firstFramePeakKiB;
        peaksKiB << launch.peakKiB;
    }
    bool complete(bool withShell) const
    {
        const auto missing = [](auto value) { return value < 0; };
        return std::none_of(firstFrames.cbegin(), firstFrames.cend(), missing) &&
               std::none_of(firstFramePeaksKiB.cbegin(), firstFramePeaksKiB.cend(), missing) &&
               std::none_of(peaksKiB.cbegin(), peaksKiB.cend(), missing) &&
               (!withShell || std::none_of(shells.cbegin(), shells.cend(), missing));
    }
};

void printRun(int run, const Launch& bare, const Launch& client)
{
    std::printf(
        "run %d: bare window first frame %lld ms, peak %.1f MiB; app first frame %lld ms, peak %.1f MiB, "
        "tab shell %lld ms, peak %.1f MiB\n",
        run, static_cast<long long>(bare.firstFrameMs), double(bare.firstFramePeakKiB) / 1024.0,
        static_cast<long long>(client.firstFrameMs), double(client.firstFramePeakKiB) / 1024.0,
        static_cast<long long>(client.shellMs), double(client.peakKiB) / 1024.0);
}

bool verdict(const QString& where, const Figures& bare, const Figures& client, bool judged)
{
    const QList<double> frameRatios = ratios(client.firstFrames, bare.firstFrames);
    const QList<double> memoryRatios = ratios(client.firstFramePeaksKiB, bare.firstFramePeaksKiB);
    const double frameRatio = median(frameRatios);
    const double memoryRatio = median(memoryRatios);
    const double bareMiB = double(median(bare.firstFramePeaksKiB)) / 1024.0;
    const double appMiB = double(median(client.firstFramePeaksKiB)) / 1024.0;
    const double shellMiB = double(median(client.peaksKiB)) / 1024.0;
    const qint64 shell = median(client.shells);
    std::printf(
        "%s, %d pairs (ratios min / median / max):\n"
        "  first frame: app %lld ms, bare window %lld ms, ratio %.2f / %.2f / %.2f (budget %.1f)\n"
        "  peak memory up to the first frame: app %.1f MiB, bare window %.1f MiB, ratio %.2f / %.2f / %.2f "
        "(budget %.1f)\n"
        "  tab shell: %lld ms (budget %lld), peak memory by then %.1f MiB (%.2f of the bare window)\n",
        qPrintable(where), kRuns, static_cast<long long>(median(client.firstFrames)),
        static_cast<long long>(median(bare.firstFrames)), frameRatios.value(0), frameRatio,
        frameRatios.value(frameRatios.size() - 1), kFirstFrameRatioBudget, appMiB, bareMiB,
        memoryRatios.value(0), memoryRatio, memoryRatios.value(memoryRatios.size() - 1), kMemoryRatioBudget,
        static_cast<long long>(shell), static_cast<long long>(kShellBudgetMs), shellMiB, shellMiB / bareMiB);
    if (!bare.complete(false) || !client.complete(true)) {
        std::printf("FAILED: a launch did not report all its figures\n");
        return false;
    }
    if (!judged) {
        std::printf("  (for comparison only)\n");
        return true;
    }
    const bool within =
        frameRatio <= kFirstFrameRatioBudget && memoryRatio <= kMemoryRatioBudget && shell <= kShellBudgetMs;
    std::printf("%s\n", within ? "within budget" : "FAILED: over budget");
    return within;
}

// Launches each in turn on the platform the environment names, after one launch each that warms the
// system's caches as a phone's would be.
bool measure(const QString& where, const QStringList& environment, const QString& baseUrl,
             const QString& dataDir, bool judged)
{
    bareWindow(environment);
    app(baseUrl, dataDir, environment);
    Figures bare;
    Figures client;
    for (int run = 1; run <= kRuns; ++run) {
        const Launch bareLaunch = bareWindow(environment);
        const Launch appLaunch = app(baseUrl, dataDir, environment);
        printRun(run, bareLaunch, appLaunch);
        bare.add(bareLaunch);
        client.add(appLaunch);
    }
    return verdict(where, bare, client, judged);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const LaunchStage stage;
    if (!stage.ready())
        return 1;
    const VirtualDisplay& display = stage.display();
    const bool onX = measure(QStringLiteral("under Xvfb (%1)").arg(display.name()), display.environment(),
                             stage.baseUrl(), stage.clientDir(), true);
    measure(QStringLiteral("offscreen"), kOffscreen, stage.baseUrl(), stage.clientDir(), false);
    return onX ? 0 : 1;
}

#include "FrameStats.h"
#include "LoopbackShop.h"
#include "SandboxPictures.h"
#include "catalogue/HightRebatesViewController.h"
#include "catalogue/HomeViewController.h"
#include "catalogue/ProductCVViewController.h"
#include "catalogue/ProductListHeadBar.h"
#include "catalogue/ProductListViewController.h"
#include "catalogue/SelectableButton.h"
#include "earnings/FXOrderListViewController.h"
#include "earnings/FxListTable.h"
#include "earnings/MyTeamViewController.h"
#include "earnings/OrderListViewController.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/Log.h"
#include "platform/net/ImageCache.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
// Points the grid moves a frame: a brisk fling at 60 frames a second.
constexpr int kStep = 30;
constexpr unsigned long kFrameIntervalMs = 16;
constexpr int kGoods = 500;
constexpr double kBudgetMs = 4;
// 150 MB.
constexpr double kMemoryBudgetMiB = 143;
constexpr double kMemoryGrowthBudget = 1.2;
constexpr int kChildTimeoutMs = 180000;
constexpr qint64 kLoadTimeoutMs = 20000;

// The high-water mark of this process's own memory. Not getrusage's: a child forked from a large parent
// starts its count at the parent's size.
double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

// A screen with a goods grid or a list, where its grid and goods (or rows) are once they have
// arrived, and what a user does once it shows.
struct GridScreen
{
    std::unique_ptr<ViewController> root;
    std::function<ScrollView*()> grid;
    std::function<qsizetype()> goods;
    std::function<void()> shown = {};
};

// The home screen, its header included.
GridScreen homeScreen()
{
    auto home = std::make_unique<HomeViewController>();
    HomeViewController* screen = home.get();
    return {std::move(home), [screen] { return screen->collectionView(); },
            [screen] { return screen->dataArray().size(); }};
}

// The high-rebate tab's pager on its first category.
GridScreen pagerScreen()
{
    auto pager = std::make_unique<HightRebatesViewController>();
    HightRebatesViewController* screen = pager.get();
    const auto page = [screen] {
        return qobject_cast<ProductCVViewController*>(screen->selectedViewController());
    };
    return {std::move(pager), [page] { return page() ? page()->collectionView() : nullptr; },
            [page] { return page() ? page()->dataArray().size() : 0; }};
}

// A search's product list, its goods as rows.
GridScreen productListScreen()
{
    auto list = std::make_unique<ProductListViewController>();
    ProductListViewController* screen = list.get();
    screen->setSearchTitle(QStringLiteral("T恤"));
    return {std::move(list), [screen] { return screen->collectionView(); },
            [screen] {
                return qsizetype(screen->collectionViewNumberOfItemsInSection(screen->collectionView(), 0));
            },
            [screen] { screen->headView()->toggleViewBtn()->click(); }};
}

// "我的订单"'s list of all Taobao orders, each order a card with its good's picture.
GridScreen orderListScreen()
{
    auto list = std::make_unique<OrderListViewController>();
    OrderListViewController* screen = list.get();
    return {std::move(list), [screen] { return screen->xy_TableView(); },
            [screen] { return screen->dataArray().size(); }};
}

// A distribution list: its list, as far as the rows are in.
template <typename Screen> GridScreen distributionScreen(std::unique_ptr<Screen> list)
{
    Screen* screen = list.get();
    return {std::move(list), [screen] { return screen->list() ? screen->list()->tableView() : nullptr; },
            [screen] { return qsizetype(screen->list() ? screen->list()->rowCount() : 0); }};
}

GridScreen distributionOrdersScreen()
{
    return distributionScreen(std::make_unique<FXOrderListViewController>(QStringLiteral("0")));
}

GridScreen teamScreen()
{
    return distributionScreen(std::make_unique<MyTeamViewController>());
}

// The frames of a pass as the user waits for them (the verdict's), and the main thread's processor
// time in each.
struct Pass
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

// The screen in its window against the loopback shop: a fresh install's caches, no picture in memory.
class ScreenInWindow
{
public:
    ScreenInWindow(const LoopbackShop& shop, const std::function<GridScreen()>& make)
    {
        AppDirectories::setDataDirectory(data_.path());
        ImageCache::shared().clearMemory();
        // The app still builds its debug lines (every request, signed), but they would bury the figures.
        Log::setSink([](const QString&) {});
        Configuration::shared().set(QStringLiteral("baseUrl"), shop.baseUrl());
        GridScreen screen = make();
        grid_ = std::move(screen.grid);
        goods_ = std::move(screen.goods);
        window_.setRootViewController(std::make_unique<NavigationController>(std::move(screen.root)));
        window_.makeKeyAndVisible();
        // Nothing is drawn before the platform has exposed the window.
        FrameStats::waitUntil(
            [this] { return window_.windowHandle() && window_.windowHandle()->isExposed(); }, kLoadTimeoutMs);
        if (screen.shown)
            screen.shown();
    }

    ~ScreenInWindow() { Log::setSink({}); }
    ScreenInWindow(const ScreenInWindow&) = delete;
    ScreenInWindow& operator=(const ScreenInWindow&) = delete;

    // Waits for the first page.
    bool load()
    {
        return FrameStats::waitUntil([this] { return goods_() > 0; }, kLoadTimeoutMs);
    }

    qsizetype goods() const { return goods_(); }
    int end() const { return grid_()->maximumContentOffset().y(); }

    // One frame, into the pass: what arrived meanwhile is handled (pages, pictures, the banner's turn), the
    // grid moves (cells leave, others are filled) and the window is drawn.
    void frame(int y, Pass& pass)
    {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = FrameStats::threadCpuMs();
        QCoreApplication::processEvents();
        grid_()->setContentOffset(QPoint(0, y));
        window_.repaint();
        pass.cpu.push_back(FrameStats::threadCpuMs() - cpuStart);
        pass.wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

private:
    QTemporaryDir data_;
    Window window_;
    std::function<ScrollView*()> grid_;
    std::function<qsizetype()> goods_;
};

// Frame by frame down to the end of all the goods. The app pages as the user scrolls: at the end of
// what has arrived the display goes on at its pace (the load-more footer's spinner turns) until the
// next page is in, so the frame that handles it counts, but not the thousands that a loop without a
// pause would add while it waits. False when a page stopped coming.
bool scrollDown(ScreenInWindow& screen, int goods, Pass& pass)
{
    int y = 0;
    QElapsedTimer waiting;
    for (;;) {
        if (y < screen.end()) {
            y = std::min(y + kStep, screen.end());
            screen.frame(y, pass);
            waiting.invalidate();
        } else if (screen.goods() >= goods) {
            return true;
        } else if (waiting.isValid() && waiting.elapsed() > kLoadTimeoutMs) {
            return false;
        } else {
            if (!waiting.isValid())
                waiting.start();
            QThread::msleep(kFrameIntervalMs);
            screen.frame(y, pass);
        }
    }
}

void scrollUp(ScreenInWindow& screen, Pass& pass)
{
    for (int y = screen.end(); y > 0;) {
        y = std::max(0, y - kStep);
        screen.frame(y, pass);
    }
}

// The frames of the first way down, where every page and picture arrives for the first time (the
// caches empty), apart from those of the ways back up and down again, which find them cached.
struct Frames
{
    Pass cold;
    Pass warm;
};

// The failure carries the figures, as a failed run shows no counters.
void failWith(benchmark::State& state, const QString& message)
{
    state.SkipWithError(message.toUtf8().constData());
}

// Scrolls the screen's grid through all its goods, top to bottom and back, once per iteration. The
// goods' pictures are the sandbox's, downloaded on the first way down. Nothing when the goods did not
// all arrive.
std::optional<Frames> scrollGrid(benchmark::State& state, int goods, const std::function<GridScreen()>& make)
{
    const SandboxPictures& pictures = SandboxPictures::shared();
    if (!pictures.error().isEmpty()) {
        failWith(state, pictures.error());
        return std::nullopt;
    }
    const LoopbackShop shop(goods, pictures);
    ScreenInWindow screen(shop, make);
    if (!screen.load()) {
        state.SkipWithError("the goods never arrived");
        return std::nullopt;
    }
    Frames frames;
    bool first = true;
    for (auto _ : state) {
        if (!scrollDown(screen, goods, first ? frames.cold : frames.warm)) {
            failWith(state,
                     QStringLiteral("the goods stopped arriving at %1 of %2").arg(screen.goods()).arg(goods));
            return std::nullopt;
        }
        first = false;
        scrollUp(screen, frames.warm);
    }
    state.counters["peak_MiB"] = peakMemoryMiB();
    if (pictures.largestBytes() > 0) {
        state.counters["png_min_KB"] = double(pictures.smallestBytes()) / 1024;
        state.counters["png_max_KB"] = double(pictures.largestBytes()) / 1024;
    }
    return frames;
}

// One pass's frames as counters named after it; its figures in words, and whether its p99 is over
// the budget.
std::pair<QString, bool> judgePass(benchmark::State& state, const std::string& name, const Pass& pass)
{
    const std::vector<double>& frames = pass.wall;
    const double p99 = FrameStats::percentile(frames, 0.99);
    const double median = FrameStats::percentile(frames, 0.5);
    const double cpuP99 = FrameStats::percentile(pass.cpu, 0.99);
    const auto slow = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > kBudgetMs; });
    const double slowPercent = 100.0 * double(slow) / double(frames.size());
    state.counters[name + "_frames"] = double(frames.size());
    state.counters[name + "_median_ms"] = median;
    state.counters[name + "_p99_ms"] = p99;
    state.counters[name + "_cpu_p99_ms"] = cpuP99;
    state.counters[name + "_over_4ms_pct"] = slowPercent;
    return {QStringLiteral("%1 p99 frame %2 ms (%3% of %4 frames over %5 ms, median %6 ms, main thread's "
                           "processor time p99 %7 ms)")
                .arg(QString::fromStdString(name))
                .arg(p99, 0, 'f', 2)
                .arg(slowPercent, 0, 'f', 1)
                .arg(frames.size())
                .arg(kBudgetMs)
                .arg(median, 0, 'f', 2)
                .arg(cpuP99, 0, 'f', 2),
            p99 > kBudgetMs};
}

// The cold and the warm passes each against the budget.
void judgeFrames(benchmark::State& state, const std::optional<Frames>& frames)
{
    if (!frames || frames->cold.wall.empty() || frames->warm.wall.empty())
        return;
    const auto [cold, coldOver] = judgePass(state, "cold", frames->cold);
    const auto [warm, warmOver] = judgePass(state, "warm", frames->warm);
    if (coldOver || warmOver)
        failWith(state, QStringLiteral("over the %1 ms budget: %2; %3").arg(kBudgetMs).arg(cold, warm));
}

void BM_ScrollHome(benchmark::State& state)
{
    judgeFrames(state, scrollGrid(state, kGoods, &homeScreen));
}

// A pager's grid has no header, but the same tiles, pictures and paging as the home grid.
void BM_ScrollPager(benchmark::State& state)
{
    judgeFrames(state, scrollGrid(state, kGoods, &pagerScreen));
}

// A search's list as rows: its own cells, the same pictures and paging.
void BM_ScrollProductList(benchmark::State& state)
{
    judgeFrames(state, scrollGrid(state, kGoods, &productListScreen));
}

// The rebate orders of "我的订单": cards of a good's picture, title, rebate and state.
void BM_ScrollOrderList(benchmark::State& state)
{
    judgeFrames(state, scrollGrid(state, kGoods, &orderListScreen));
}

// The distribution centre's orders and team members, text rows.
void BM_ScrollDistributionOrders(benchmark::State& state)
{
    judgeFrames(state, scrollGrid(state, kGoods, &distributionOrdersScreen));
}

void BM_ScrollTeam(benchmark::State& state)
{
    judgeFrames(state, scrollGrid(state, kGoods, &teamScreen));
}

// Peak memory after scrolling through that many goods; the peak is the whole process's, so each count
// runs in a process of its own (BM_HomeMemoryGrowth starts them).
void BM_HomePeakMemory(benchmark::State& state)
{
    if (!scrollGrid(state, int(state.range(0)), &homeScreen))
        return;
    if (peakMemoryMiB() > kMemoryBudgetMiB)
        failWith(state, QStringLiteral("peak memory %1 MiB over the %2 MiB budget")
                            .arg(peakMemoryMiB(), 0, 'f', 1)
                            .arg(kMemoryBudgetMiB));
}

// The peak BM_HomePeakMemory reports for that many goods, within its budget or over it, run in a child
// process of this program.
std::optional<double> peakInChild(int goods)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--benchmark_filter=^BM_HomePeakMemory/%1/").arg(goods)});
    if (!child.waitForFinished(kChildTimeoutMs))
        return std::nullopt;
    const QRegularExpressionMatch peak = QRegularExpression(QStringLiteral("peak(?:_MiB=| memory )([0-9.]+)"))
                                             .match(QString::fromUtf8(child.readAll()));
    return peak.hasMatch() ? std::optional<double>(peak.captured(1).toDouble()) : std::nullopt;
}

// 1,000 goods scrolled through may take at most 150 MB, and 1.2x the memory of 20.
void BM_HomeMemoryGrowth(benchmark::State& state)
{
    // The children share this process's sandbox.
    if (const QString error = SandboxPictures::shared().error(); !error.isEmpty()) {
        failWith(state, error);
        return;
    }
    for (auto _ : state) {
        const std::optional<double> few = peakInChild(20);
        const std::optional<double> many = peakInChild(1000);
        if (!few || !many) {
            failWith(state, QStringLiteral("a child run reported no peak"));
            return;
        }
        const double growth = *many / *few;
        state.counters["peak20_MiB"] = *few;
        state.counters["peak1000_MiB"] = *many;
        state.counters["growth"] = growth;
        if (growth > kMemoryGrowthBudget || *many > kMemoryBudgetMiB)
            failWith(state, QStringLiteral("1,000 goods take %1 MiB, %2x the memory of 20 (%3 MiB); the "
                                           "budgets are %4 MiB and %5x")
                                .arg(*many, 0, 'f', 1)
                                .arg(growth, 0, 'f', 2)
                                .arg(*few, 0, 'f', 1)
                                .arg(kMemoryBudgetMiB)
                                .arg(kMemoryGrowthBudget));
    }
}
} // namespace

BENCHMARK(BM_ScrollHome)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollPager)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollProductList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollOrderList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollDistributionOrders)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollTeam)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HomePeakMemory)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HomeMemoryGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

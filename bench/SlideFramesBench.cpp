// Every frame of a push and of the pop back, under Xvfb: 首页, or 我的 logged in, in its navigation
// stack against the loopback shop, a screen pushed over it, animated, and popped again; 我的 asks for
// the profile and stores it each time it appears, in the frames of the pop. The screens slide live, so the
// pushed screen's reply and its first rows and pictures arrive in the frames of the slide, as they do
// for a user. The slide runs on a manual clock, one 16 ms step a frame, so that each frame is timed
// from the events it handles to the window drawn and flushed, with no wait for the timer between
// frames. The frame of the tap itself (the pushed screen built, its requests sent) is the start of
// tap to content, which rebate-tap-bench times; it is reported apart.
#include "FrameStats.h"
#include "LoopbackShop.h"
#include "SandboxPictures.h"
#include "account/MineViewController.h"
#include "account/ProfileCache.h"
#include "catalogue/HomeViewController.h"
#include "catalogue/ProductListViewController.h"
#include "earnings/OrderListViewController.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/ImageCache.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr double kBudgetMs = 16;
constexpr int kGoods = 100;
constexpr qint64 kLoadTimeoutMs = 20000;

// The frames of every push and pop of a run, and the main thread's processor time in each.
struct Frames
{
    std::vector<double> taps;
    std::vector<double> push;
    std::vector<double> pop;
    std::vector<double> cpu;
};

enum class Root { Home, Mine };

// The root with the test that tells its content is in: 首页's goods, or 我的's profile stored.
std::pair<std::unique_ptr<ViewController>, std::function<bool()>> makeRoot(Root root)
{
    if (root == Root::Mine) {
        LoginToken::store(QStringLiteral("3f2a9c7b51e84d06a1c5b9e7d2f04a68"));
        return {std::make_unique<MineViewController>(), [] { return ProfileCache::isLoaded(); }};
    }
    auto home = std::make_unique<HomeViewController>();
    HomeViewController* shown = home.get();
    return {std::move(home), [shown] { return !shown->dataArray().isEmpty(); }};
}

// A root screen in its navigation stack in a window, on a fresh install's caches.
class SlideStack
{
public:
    SlideStack(const LoopbackShop& shop, Root which)
    {
        AppDirectories::setDataDirectory(data_.path());
        UserDefaults::setStandardDirectory(data_.path());
        ImageCache::shared().clearMemory();
        Log::setSink([](const QString&) {});
        Configuration::shared().set(QStringLiteral("baseUrl"), shop.baseUrl());
        auto clock = std::make_unique<ManualClock>();
        clock_ = clock.get();
        Clock::install(std::move(clock));
        auto [root, ready] = makeRoot(which);
        ready_ = std::move(ready);
        root_ = root.get();
        auto navigation = std::make_unique<NavigationController>(std::move(root));
        navigation_ = navigation.get();
        window_.setRootViewController(std::move(navigation));
        window_.makeKeyAndVisible();
    }

    ~SlideStack()
    {
        window_.setRootViewController(nullptr);
        QCoreApplication::processEvents();
        Clock::install(nullptr);
        Log::setSink({});
    }
    SlideStack(const SlideStack&) = delete;
    SlideStack& operator=(const SlideStack&) = delete;

    bool load()
    {
        return FrameStats::waitUntil(
            [this] { return window_.windowHandle() && window_.windowHandle()->isExposed() && ready_(); },
            kLoadTimeoutMs);
    }

    // The push's frames, then the pop's.
    void pushAndPop(std::unique_ptr<ViewController> screen, Frames& frames)
    {
        ViewController* pushed = screen.get();
        frames.taps.push_back(
            frame([&] { navigation_->pushViewController(std::move(screen), true); }, frames));
        slide(pushed, frames.push, frames);
        frames.taps.push_back(frame([&] { navigation_->popViewController(true); }, frames));
        slide(root_, frames.pop, frames);
        // The popped screen goes on the next turn, outside the frames.
        QCoreApplication::processEvents();
    }

private:
    // Frame by frame until the screen has come to rest on top.
    void slide(const ViewController* arriving, std::vector<double>& into, Frames& frames)
    {
        while (arriving->appearance() != ViewController::Appearance::Appeared)
            into.push_back(frame([this] { clock_->advance(ClockAnimation::kFrameMs); }, frames));
    }

    // What arrived since the last frame is handled (replies, pictures), the step runs, the window is
    // drawn and flushed.
    double frame(const std::function<void()>& step, Frames& frames)
    {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = FrameStats::threadCpuMs();
        QCoreApplication::processEvents();
        step();
        window_.repaint();
        frames.cpu.push_back(FrameStats::threadCpuMs() - cpuStart);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    QTemporaryDir data_;
    Window window_;
    std::function<bool()> ready_;
    ManualClock* clock_ = nullptr;
    ViewController* root_ = nullptr;
    NavigationController* navigation_ = nullptr;
};

QString describe(const char* name, const std::vector<double>& frames)
{
    return QStringLiteral("%1: %2 frames, median %3 ms, max %4 ms")
        .arg(QString::fromLatin1(name))
        .arg(frames.size())
        .arg(FrameStats::percentile(frames, 0.5), 0, 'f', 2)
        .arg(FrameStats::percentile(frames, 1.0), 0, 'f', 2);
}

// Pushes the screen over the root and pops it once per iteration; the first iteration finds the caches
// empty. Fails when any frame of a slide takes longer than a frame of a 60 Hz display.
void slideFrames(benchmark::State& state, Root root,
                 const std::function<std::unique_ptr<ViewController>()>& make)
{
    const SandboxPictures& pictures = SandboxPictures::shared();
    if (!pictures.error().isEmpty()) {
        state.SkipWithError(pictures.error().toUtf8().constData());
        return;
    }
    const LoopbackShop shop(kGoods, pictures);
    SlideStack stack(shop, root);
    if (!stack.load()) {
        state.SkipWithError("the root's content never arrived");
        return;
    }
    Frames frames;
    for (auto _ : state)
        stack.pushAndPop(make(), frames);
    std::vector<double> slides = frames.push;
    slides.insert(slides.end(), frames.pop.begin(), frames.pop.end());
    const double worst = FrameStats::percentile(slides, 1.0);
    for (const auto& [name, values] :
         {std::pair<std::string, const std::vector<double>*>{"push", &frames.push},
          {"pop", &frames.pop},
          {"tap", &frames.taps},
          {"cpu", &frames.cpu}}) {
        state.counters[name + "_median_ms"] = FrameStats::percentile(*values, 0.5);
        state.counters[name + "_max_ms"] = FrameStats::percentile(*values, 1.0);
    }
    state.counters["push_frames"] = double(frames.push.size());
    if (worst > kBudgetMs) {
        const QString message =
            QStringLiteral("a frame of a slide took %1 ms, over the %2 ms budget (%3; %4; "
                           "the frames of the taps: %5)")
                .arg(worst, 0, 'f', 2)
                .arg(kBudgetMs)
                .arg(describe("push", frames.push), describe("pop", frames.pop),
                     describe("taps", frames.taps));
        state.SkipWithError(message.toUtf8().constData());
    }
}

// A search's goods, as rows with their pictures.
void BM_SlideProductList(benchmark::State& state)
{
    slideFrames(state, Root::Home, [] {
        auto list = std::make_unique<ProductListViewController>();
        list->setSearchTitle(QStringLiteral("T恤"));
        return list;
    });
}

// "我的订单"'s rebate orders, cards with their goods' pictures, over 首页 and from 我的.
void BM_SlideOrderList(benchmark::State& state)
{
    slideFrames(state, Root::Home, [] { return std::make_unique<OrderListViewController>(); });
}

void BM_SlideOrderListFromMine(benchmark::State& state)
{
    slideFrames(state, Root::Mine, [] { return std::make_unique<OrderListViewController>(); });
}
} // namespace

BENCHMARK(BM_SlideProductList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SlideOrderList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SlideOrderListFromMine)->Unit(benchmark::kMillisecond)->Iterations(5);

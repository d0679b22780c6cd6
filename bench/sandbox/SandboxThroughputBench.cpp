// Starts rebate-sandbox and measures it in rows:
// - 8 clients ask it for goods-list pages ("act=api&ctrl=getgoods", signed, pages 1 to 10 in turn) as
//   fast as it answers, each on its own kept-alive connection: pages a second over a few seconds;
// - beside 300 clients that pipeline small requests and never read their answers, how long an honest
//   small request and a 200 KB upload wait;
// - beside 1,000 clients that ask for 62 KB search pages (page_size 100) and read them, one or three
//   at a time, how long a small request waits.
// Each row fails over its budget or on any failed request.
#include "FloodClients.h"
#include "PageClient.h"
#include "WaitTimes.h"
#include "platform/foundation/Log.h"
#include "service/Times.h"
#include "startup/SandboxProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {
constexpr int kClients = 8;
constexpr int kPages = 10;
constexpr double kBudgetPagesPerSecond = 5000;
constexpr auto kWarmUp = std::chrono::milliseconds(500);
constexpr auto kMeasured = std::chrono::seconds(3);

constexpr int kPipeliningClients = 300;
// Requests each of them sends back to back, again and again.
constexpr int kPipelined = 64;
constexpr int kPageClients = 1000;
// Before the waits are measured, and after a flood, for the sandbox to catch up.
constexpr auto kFloodWarmUp = std::chrono::seconds(1);
constexpr auto kFloodSettle = std::chrono::seconds(2);
constexpr int kSmallRequests = 30;
constexpr int kUploads = 10;
// An honest client asks now and then, not all the time.
constexpr auto kBetweenRequests = std::chrono::milliseconds(100);
// A row stops asking once it has measured this long.
constexpr auto kMostMeasured = std::chrono::seconds(20);
constexpr double kBudgetSmallMs = 100;
constexpr double kBudgetUploadMs = 1000;
// Clients that each wait for their page before they ask again are served in turn with the honest one:
// it waits for up to a turn of a thousand pages.
constexpr double kBudgetBesideWaitingPagesMs = 250;
constexpr qsizetype kUploadBytes = 200 * 1024;

using Clock = std::chrono::steady_clock;

// The sandbox's port once it listens.
std::optional<quint16> startSandbox(QProcess& sandbox, const QTemporaryDir& dir)
{
    const std::optional<QString> origin = SandboxProcess::start(sandbox, dir.path());
    if (!origin)
        return std::nullopt;
    return quint16(QUrl(*origin).port());
}

// A signed POST of the fields, as the app sends it.
QByteArray signedPost(const QByteArray& requestString, const QVariantMap& fields)
{
    const QVariantMap signedFields = Times::signedFields(fields);
    QByteArray body;
    for (auto it = signedFields.cbegin(); it != signedFields.cend(); ++it) {
        if (!body.isEmpty())
            body += '&';
        body +=
            QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(Times::fieldText(it.value()));
    }
    return "POST /?" + requestString +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray pageRequest(int page)
{
    return signedPost("act=api&ctrl=getgoods", {{QStringLiteral("p"), page}});
}

QByteArray smallRequest()
{
    return signedPost("act=api&ctrl=getkeyword", {});
}

QByteArray uploadRequest()
{
    return signedPost("act=api&ctrl=getCates",
                      {{QStringLiteral("type"), 5}, {QStringLiteral("img"), QString(kUploadBytes, u'a')}});
}

QByteArray searchRequest()
{
    return signedPost("act=atbapi&ctrl=getgoods",
                      {{QStringLiteral("page_no"), 1}, {QStringLiteral("page_size"), 100}});
}

struct Tally
{
    std::atomic<long> pages{0};
    std::atomic<long> failures{0};
    std::atomic<bool> counting{false};
    std::atomic<bool> over{false};
};

void runClient(quint16 port, const std::vector<QByteArray>& requests, Tally& tally)
{
    PageClient client(port);
    if (!client.isConnected()) {
        ++tally.failures;
        return;
    }
    for (std::size_t n = 0; !tally.over; ++n) {
        const bool answered = client.ask(requests[n % requests.size()]);
        if (!tally.counting)
            continue;
        if (answered)
            ++tally.pages;
        else
            ++tally.failures;
        if (!answered)
            return;
    }
}

bool measureThroughput(quint16 port)
{
    std::vector<QByteArray> requests;
    for (int page = 1; page <= kPages; ++page)
        requests.push_back(pageRequest(page));
    Tally tally;
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
        clients.emplace_back(runClient, port, std::cref(requests), std::ref(tally));
    std::this_thread::sleep_for(kWarmUp);
    tally.counting = true;
    const auto start = Clock::now();
    std::this_thread::sleep_for(kMeasured);
    tally.counting = false;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    tally.over = true;
    for (std::thread& client : clients)
        client.join();

    const double rate = double(tally.pages) / seconds;
    const bool passed = rate >= kBudgetPagesPerSecond && tally.failures == 0;
    std::printf("sandbox getgoods: %.0f pages/s with %d clients (budget at least %.0f), %ld failed: %s\n",
                rate, kClients, kBudgetPagesPerSecond, long(tally.failures), passed ? "ok" : "OVER BUDGET");
    return passed;
}

// Asks on one kept-alive connection, one request at a time with a pause between, and times each; a
// request that fails ends the measurement.
WaitTimes waitsFor(quint16 port, const QByteArray& request, int count, long* failures)
{
    WaitTimes waits;
    PageClient client(port);
    const auto start = Clock::now();
    while (waits.count() < count && Clock::now() - start < kMostMeasured) {
        const auto asked = Clock::now();
        if (!client.ask(request)) {
            ++*failures;
            break;
        }
        waits.add(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
        std::this_thread::sleep_for(kBetweenRequests);
    }
    return waits;
}

// " median M ms (max X, N asked)"; the budget holds when the median is within it.
bool report(const char* what, const WaitTimes& waits, double budgetMs)
{
    std::printf("  %s: median %.1f ms (max %.1f, %d answered; budget %.0f)\n", what, waits.median(),
                waits.most(), waits.count(), budgetMs);
    return waits.count() > 0 && waits.median() <= budgetMs;
}

bool measureBesidePipelining(quint16 port)
{
    long failures = 0;
    WaitTimes small;
    WaitTimes uploads;
    {
        const FloodClients flood(port, kPipeliningClients, smallRequest(), kPipelined,
                                 FloodClients::Reading::Never);
        std::this_thread::sleep_for(kFloodWarmUp);
        small = waitsFor(port, smallRequest(), kSmallRequests, &failures);
        uploads = waitsFor(port, uploadRequest(), kUploads, &failures);
        std::printf("sandbox beside %d clients that pipeline small requests and never read:\n",
                    flood.connected());
    }
    const bool smallPassed = report("a small request", small, kBudgetSmallMs);
    const bool uploadPassed = report("a 200 KB upload", uploads, kBudgetUploadMs);
    const bool passed = smallPassed && uploadPassed && failures == 0;
    std::printf("  %ld failed: %s\n", failures, passed ? "ok" : "OVER BUDGET");
    std::this_thread::sleep_for(kFloodSettle);
    return passed;
}

bool measureBesidePages(quint16 port, int pipelined, double budgetMs)
{
    long failures = 0;
    WaitTimes small;
    double pagesPerSecond = 0;
    int connected = 0;
    {
        const FloodClients flood(port, kPageClients, searchRequest(), pipelined,
                                 FloodClients::Reading::Answers);
        connected = flood.connected();
        std::this_thread::sleep_for(kFloodWarmUp);
        const long before = flood.answers();
        const auto start = Clock::now();
        small = waitsFor(port, smallRequest(), kSmallRequests, &failures);
        pagesPerSecond =
            double(flood.answers() - before) / std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::printf("sandbox beside %d clients that ask for 62 KB search pages, %d at a time (%.0f pages/s):\n",
                connected, pipelined, pagesPerSecond);
    const bool passed = report("a small request", small, budgetMs) && failures == 0;
    std::printf("  %ld failed: %s\n", failures, passed ? "ok" : "OVER BUDGET");
    std::this_thread::sleep_for(kFloodSettle);
    return passed;
}

// The floods take more connections than the usual soft limit of open files.
void raiseOpenFileLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The signing writes its pieces to the debug log.
    Log::setSink([](const QString&) {});
    raiseOpenFileLimit();
    QTemporaryDir dir;
    QProcess sandbox;
    const std::optional<quint16> port = startSandbox(sandbox, dir);
    if (!port) {
        std::fprintf(stderr, "rebate-sandbox did not start\n");
        return 1;
    }
    bool passed = measureThroughput(*port);
    passed = measureBesidePipelining(*port) && passed;
    passed = measureBesidePages(*port, 1, kBudgetBesideWaitingPagesMs) && passed;
    passed = measureBesidePages(*port, 3, kBudgetSmallMs) && passed;
    sandbox.kill();
    sandbox.waitForFinished();
    return passed ? 0 : 1;
}

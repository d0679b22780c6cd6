// Starts rebate-sandbox and has 8 clients ask it for goods-list pages ("act=api&ctrl=getgoods",
// signed, pages 1 to 10 in turn) as fast as it answers, each on its own kept-alive connection.
// Reports the pages a second over a few seconds and fails below the budget or on any failed page.
#include "PageClient.h"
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
#include <thread>
#include <vector>

namespace {
constexpr int kClients = 8;
constexpr int kPages = 10;
constexpr double kBudgetPagesPerSecond = 5000;
constexpr auto kWarmUp = std::chrono::milliseconds(500);
constexpr auto kMeasured = std::chrono::seconds(3);

// The sandbox's port once it listens.
std::optional<quint16> startSandbox(QProcess& sandbox, const QTemporaryDir& dir)
{
    const std::optional<QString> origin = SandboxProcess::start(sandbox, dir.path());
    if (!origin)
        return std::nullopt;
    return quint16(QUrl(*origin).port());
}

QByteArray pageRequest(int page)
{
    const QVariantMap fields = Times::signedFields({{QStringLiteral("p"), page}});
    QByteArray body;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value().toString());
    }
    return "POST /?act=api&ctrl=getgoods HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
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
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The signing writes its pieces to the debug log.
    Log::setSink([](const QString&) {});
    QTemporaryDir dir;
    QProcess sandbox;
    const std::optional<quint16> port = startSandbox(sandbox, dir);
    if (!port) {
        std::fprintf(stderr, "rebate-sandbox did not start\n");
        return 1;
    }
    std::vector<QByteArray> requests;
    for (int page = 1; page <= kPages; ++page)
        requests.push_back(pageRequest(page));

    Tally tally;
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
        clients.emplace_back(runClient, *port, std::cref(requests), std::ref(tally));
    std::this_thread::sleep_for(kWarmUp);
    tally.counting = true;
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kMeasured);
    tally.counting = false;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    tally.over = true;
    for (std::thread& client : clients)
        client.join();
    sandbox.kill();
    sandbox.waitForFinished();

    const double rate = double(tally.pages) / seconds;
    const bool passed = rate >= kBudgetPagesPerSecond && tally.failures == 0;
    std::printf("sandbox getgoods: %.0f pages/s with %d clients (budget at least %.0f), %ld failed: %s\n",
                rate, kClients, kBudgetPagesPerSecond, long(tally.failures), passed ? "ok" : "OVER BUDGET");
    return passed ? 0 : 1;
}

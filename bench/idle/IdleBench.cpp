// Starts rebate-client offscreen against rebate-sandbox as a returning launch, lets the home screen
// settle, and measures the processor time the app takes at rest (its banner turning) over a window.
#include "startup/ReturningLaunch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {
constexpr double kBudgetPercentOfOneCore = 0.5;
// The home screen's pictures load and its first banner turns end within this.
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

bool waitForLine(QProcess& client, const QString& text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && client.state() != QProcess::NotRunning) {
        client.waitForReadyRead(50);
        while (client.canReadLine()) {
            if (QString::fromUtf8(client.readLine()).contains(text))
                return true;
        }
    }
    return false;
}

// Keeps the client's output read, so that it never blocks on a full pipe, while time passes.
void idle(QProcess& client, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        client.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 200)));
        client.readAll();
    }
}

std::optional<double> percentAtRest(const QString& baseUrl, const QString& dataDir)
{
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(QStringLiteral(REBATE_CLIENT_PATH),
                 {QStringLiteral("--base-url"), baseUrl, QStringLiteral("--data-dir"), dataDir});
    std::optional<double> percent;
    if (waitForLine(client, QStringLiteral("tab shell shown"), 20000)) {
        idle(client, kSettleMs);
        const std::optional<qint64> before = processorTicks(client.processId());
        QElapsedTimer window;
        window.start();
        idle(client, kWindowMs);
        const std::optional<qint64> after = processorTicks(client.processId());
        if (before && after && client.state() == QProcess::Running)
            percent = 100.0 * double(*after - *before) / double(sysconf(_SC_CLK_TCK)) /
                      (double(window.elapsed()) / 1000.0);
    }
    client.kill();
    client.waitForFinished(5000);
    return percent;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir sandboxData;
    QTemporaryDir clientData;
    QProcess sandbox;
    const std::optional<QString> baseUrl =
        ReturningLaunch::prepare(sandbox, sandboxData.path(), clientData.path());
    if (!baseUrl)
        return 1;
    const std::optional<double> percent = percentAtRest(*baseUrl, clientData.path());
    sandbox.kill();
    sandbox.waitForFinished(5000);
    if (!percent) {
        std::fprintf(stderr, "rebate-client did not reach the home screen or ended early\n");
        return 1;
    }
    std::printf("home screen at rest over %d s: %.2f%% of one core (budget %.2f%%)\n", kWindowMs / 1000,
                *percent, kBudgetPercentOfOneCore);
    return *percent <= kBudgetPercentOfOneCore ? 0 : 1;
}

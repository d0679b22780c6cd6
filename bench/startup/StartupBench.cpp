// Starts rebate-client offscreen against rebate-sandbox several times, as a returning launch, and
// reports the median time from the process start to the first frame and to the tab shell.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
constexpr int kRuns = 7;
constexpr qint64 kFirstFrameBudgetMs = 400;
constexpr qint64 kShellBudgetMs = 1000;

struct Launch
{
    qint64 firstFrameMs = -1;
    qint64 shellMs = -1;
};

std::optional<QString> startSandbox(QProcess& sandbox, const QString& dataDir)
{
    sandbox.start(QStringLiteral(REBATE_SANDBOX_PATH),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir});
    if (!sandbox.waitForReadyRead(10000))
        return std::nullopt;
    const QString line = QString::fromUtf8(sandbox.readLine()).trimmed();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:\\d+/)$")).match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1) + QStringLiteral("?");
}

void markReturningLaunch(const QString& dataDir)
{
    QDir(dataDir).mkpath(QStringLiteral("Documents"));
    QFile file(QDir(dataDir).filePath(QStringLiteral("Documents/version.data")));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("CFBundleShortVersionString"),
                                          QStringLiteral(REBATE_APP_VERSION)}})
                   .toJson());
}

Launch launchOnce(const QString& baseUrl, const QString& dataDir)
{
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::MergedChannels);
    Launch launch;
    QElapsedTimer clock;
    clock.start();
    client.start(QStringLiteral(REBATE_CLIENT_PATH),
                 {QStringLiteral("--base-url"), baseUrl, QStringLiteral("--data-dir"), dataDir});
    while (launch.shellMs < 0 && clock.elapsed() < 20000 && client.state() != QProcess::NotRunning) {
        client.waitForReadyRead(50);
        while (client.canReadLine()) {
            const QString line = QString::fromUtf8(client.readLine());
            if (launch.firstFrameMs < 0 && line.contains(QStringLiteral("first frame after")))
                launch.firstFrameMs = clock.elapsed();
            if (line.contains(QStringLiteral("tab shell shown")))
                launch.shellMs = clock.elapsed();
        }
    }
    client.kill();
    client.waitForFinished(5000);
    return launch;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir sandboxData;
    QTemporaryDir clientData;
    QProcess sandbox;
    const std::optional<QString> baseUrl = startSandbox(sandbox, sandboxData.path());
    if (!baseUrl) {
        std::fprintf(stderr, "rebate-sandbox did not start\n");
        return 1;
    }
    markReturningLaunch(clientData.path());
    launchOnce(*baseUrl, clientData.path()); // warms the caches of the system, as a phone would be

    QList<qint64> firstFrames;
    QList<qint64> shells;
    for (int run = 0; run < kRuns; ++run) {
        const Launch launch = launchOnce(*baseUrl, clientData.path());
        std::printf("run %d: first frame %lld ms, tab shell %lld ms\n", run + 1,
                    static_cast<long long>(launch.firstFrameMs), static_cast<long long>(launch.shellMs));
        firstFrames << launch.firstFrameMs;
        shells << launch.shellMs;
    }
    const qint64 firstFrame = median(firstFrames);
    const qint64 shell = median(shells);
    std::printf("median of %d returning launches: first frame %lld ms (budget %lld), tab shell %lld ms "
                "(budget %lld)\n",
                kRuns, static_cast<long long>(firstFrame), static_cast<long long>(kFirstFrameBudgetMs),
                static_cast<long long>(shell), static_cast<long long>(kShellBudgetMs));
    sandbox.kill();
    sandbox.waitForFinished(5000);
    const bool withinBudget =
        firstFrame >= 0 && shell >= 0 && firstFrame <= kFirstFrameBudgetMs && shell <= kShellBudgetMs;
    return withinBudget ? 0 : 1;
}

#include "support/SandboxProcess.h"

#include "SandboxTestClient.h"
#include "support/AppTest.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <vector>

class SandboxProcessTest : public AppTest
{
};

TEST_F(SandboxProcessTest, TheBuiltSandboxListensAndAnswersASignedRequest)
{
    SandboxProcess sandbox;
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:\\d+/\\?$"))
                    .match(sandbox.baseAddress())
                    .hasMatch());

    const QJsonObject reply = SandboxTestClient(sandbox.origin())
                                  .postSigned(QStringLiteral("act=api&ctrl=getCates"), {{"type", 5}})
                                  .json();

    EXPECT_EQ(reply[QStringLiteral("success")], 1);
    EXPECT_EQ(reply[QStringLiteral("data")].toArray().size(), 7);
    EXPECT_TRUE(sandbox.waitForRequestLog(QStringLiteral("POST act=api&ctrl=getCates 200 time=ok sign=ok")));
}

TEST_F(SandboxProcessTest, ExtraArgumentsSwitchFaultsOn)
{
    SandboxProcess sandbox({QStringLiteral("--fault"), QStringLiteral("act=api&ctrl=getIcon=msg:请先登录")});
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();

    const QJsonObject reply =
        SandboxTestClient(sandbox.origin()).postSigned(QStringLiteral("act=api&ctrl=getIcon")).json();

    EXPECT_EQ(reply[QStringLiteral("success")], 0);
    EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QStringLiteral("请先登录"));
}

TEST_F(SandboxProcessTest, HelpDocumentsTheFaultsAndAnUnreadableFaultStopsTheStart)
{
    QProcess help;
    help.start(QStringLiteral(REBATE_SANDBOX_PATH), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(10000));
    const QString text = QString::fromUtf8(help.readAllStandardOutput());
    for (const char* word :
         {"--port", "--data", "--fault", "delay:SECONDS", "status500", "notjson", "successtype", "msg:TEXT"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word;

    QProcess wrong;
    wrong.start(QStringLiteral(REBATE_SANDBOX_PATH),
                {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir(),
                 QStringLiteral("--fault"), QStringLiteral("act=api&ctrl=getIcon=explode")});
    ASSERT_TRUE(wrong.waitForFinished(10000));
    EXPECT_EQ(wrong.exitCode(), 2);
    EXPECT_TRUE(wrong.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(wrong.readAllStandardError()).contains(QStringLiteral("explode")));
}

namespace {
// A figure of the sandbox's memory in kilobytes: "VmRSS" resident now, "VmHWM" the peak so far.
long memoryKiB(qint64 pid, const char* figure)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch match =
        QRegularExpression(QLatin1String(figure) + QStringLiteral(":\\s+(\\d+) kB"))
            .match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

// AddressSanitizer holds up to 256 MB of freed blocks back and returns free memory lazily: with a
// small quarantine returned at once, what is left to measure is the sandbox's own.
QProcessEnvironment measurableEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":quarantine_size_mb=1:allocator_release_to_os_interval_ms=0"));
    return environment;
}

// Sends the head and then 200 MB of body in pieces, the body as it is or in chunks, as long as the
// sandbox takes it.
void upload(quint16 port, bool chunked)
{
    constexpr qsizetype kTotal = 200 * 1024 * 1024;
    constexpr qsizetype kPiece = 1024 * 1024;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(QByteArray("POST /?act=api&ctrl=getCates HTTP/1.1\r\nHost: 127.0.0.1\r\n") +
                 (chunked ? QByteArray("Transfer-Encoding: chunked")
                          : "Content-Length: " + QByteArray::number(kTotal)) +
                 "\r\n\r\n");
    const QByteArray piece(kPiece, 'a');
    const QByteArray framed = chunked ? QByteArray::number(kPiece, 16) + "\r\n" + piece + "\r\n" : piece;
    for (qsizetype sent = 0; sent < kTotal && socket.state() == QAbstractSocket::ConnectedState;
         sent += kPiece) {
        socket.write(framed);
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
        }
    }
}

// Clients that each send a head that never ends, 64 KB at a time up to a megabyte, as fast as the
// sandbox takes it, then close.
void sendEndlessHeads(quint16 port, int count)
{
    constexpr int kPieces = 16;
    const QByteArray piece(64 * 1024, 'a');
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, port);
        clients.back()->write("GET /img/icon-1.png HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ");
    }
    const auto isGone = [](const auto& client) {
        return client->state() == QAbstractSocket::UnconnectedState;
    };
    for (int n = 0; n < kPieces; ++n) {
        for (const auto& client : clients) {
            if (!isGone(client))
                client->write(piece);
        }
        const bool taken = QTest::qWaitFor(
            [&] {
                return std::all_of(clients.cbegin(), clients.cend(), [&](const auto& client) {
                    return isGone(client) || client->bytesToWrite() == 0;
                });
            },
            30000);
        if (!taken)
            break;
    }
}
} // namespace

TEST_F(SandboxProcessTest, A200MegabyteUploadLeavesThePeakMemoryUnder100Megabytes)
{
#if defined(__SANITIZE_ADDRESS__)
    // Its shadow memory and the quarantine of freed blocks put the resident figure past any budget;
    // the body limit itself is checked by the server's tests under every build.
    GTEST_SKIP() << "resident memory under AddressSanitizer says nothing of the sandbox's own";
#endif
    SandboxProcess sandbox;
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    for (const bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "declared length");
        upload(sandbox.port(), chunked);
        const long peak = memoryKiB(sandbox.processId(), "VmHWM");
        ASSERT_GT(peak, 0);
        EXPECT_LT(peak, 100 * 1024);
    }
    const QJsonObject reply = SandboxTestClient(sandbox.origin())
                                  .postSigned(QStringLiteral("act=api&ctrl=getCates"), {{"type", 5}})
                                  .json();
    EXPECT_EQ(reply[QStringLiteral("success")], 1) << "the sandbox answers on";
}

TEST_F(SandboxProcessTest, FiveHundredEndlessHeadsTakeLittleMemoryAndGiveItBackWhenTheyClose)
{
    SandboxProcess sandbox({}, measurableEnvironment());
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    SandboxTestClient client(sandbox.origin());
    const auto categoriesAnswered = [&] {
        return client.postSigned(QStringLiteral("act=api&ctrl=getCates"), {{"type", 5}})
                   .json()[QStringLiteral("success")] == 1;
    };
    ASSERT_TRUE(categoriesAnswered());
    const qint64 pid = sandbox.processId();
    const long resting = memoryKiB(pid, "VmRSS");

    sendEndlessHeads(sandbox.port(), 500);
    // The clients are gone; what the sandbox freed may take a moment to leave its resident set.
    constexpr long kLeftOverKiB = 40 * 1024;
    long after = 0;
    const bool settled =
        QTest::qWaitFor([&] { return (after = memoryKiB(pid, "VmRSS")) - resting < kLeftOverKiB; }, 10000);
    const long peak = memoryKiB(pid, "VmHWM");

    EXPECT_LT(peak - resting, 100 * 1024) << "resting at " << resting << " kB";
    EXPECT_TRUE(settled) << "resting at " << resting << " kB, after " << after << " kB";
    EXPECT_TRUE(categoriesAnswered()) << "the sandbox answers on";
}

// A client that sends requests back to back and never reads the answers: the sandbox stops reading
// its requests while the answers wait to go out, instead of piling them up.
TEST_F(SandboxProcessTest, AClientThatNeverReadsItsAnswersCannotPileThemUpInTheSandbox)
{
    SandboxProcess sandbox({}, measurableEnvironment());
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    SandboxTestClient client(sandbox.origin());
    const QByteArray picture = client.get(sandbox.origin() + QStringLiteral("/img/banner-1.png")).body;
    ASSERT_GT(picture.size(), 20 * 1024);
    const qint64 pid = sandbox.processId();
    const long resting = memoryKiB(pid, "VmRSS");

    QTcpSocket reader;
    // It takes its answers in at one byte a turn, so they wait in the sandbox or in the network.
    reader.setReadBufferSize(1);
    reader.connectToHost(QHostAddress::LocalHost, sandbox.port());
    ASSERT_TRUE(reader.waitForConnected(5000));
    constexpr int kRequests = 4000;
    QByteArray requests;
    for (int i = 0; i < kRequests; ++i)
        requests += "GET /img/banner-1.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    reader.write(requests);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.bytesToWrite() == 0; }, 10000));
    QTest::qWait(3000);
    const long peak = memoryKiB(pid, "VmHWM");

    EXPECT_LT(peak - resting, 60 * 1024)
        << "resting at " << resting << " kB, " << kRequests << " answers of " << picture.size() << " bytes";
    EXPECT_EQ(client.get(sandbox.origin() + QStringLiteral("/img/banner-1.png")).body, picture)
        << "the sandbox answers on";
}

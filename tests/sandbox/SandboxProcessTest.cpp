#include "support/SandboxProcess.h"

#include "SandboxTestClient.h"
#include "sandbox/core/SpillFolder.h"
#include "sandbox/data/Accounts.h"
#include "support/AppTest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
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

// Waits until the sandbox's peak memory has stood still for half a second, so that it takes in no
// more of what its clients send, and gives that peak.
long settledPeakKiB(qint64 pid)
{
    long peak = memoryKiB(pid, "VmHWM");
    QElapsedTimer still;
    still.start();
    const bool settled = QTest::qWaitFor(
        [&] {
            const long now = memoryKiB(pid, "VmHWM");
            if (now != peak)
                still.restart();
            peak = now;
            return still.elapsed() >= 500;
        },
        20000);
    EXPECT_TRUE(settled) << "the sandbox's memory never stood still";
    return peak;
}

// Waits until the figure of the sandbox's memory is back within the margin of what it was at rest.
bool givesBack(qint64 pid, long restingKiB, long marginKiB, const char* figure = "VmRSS")
{
    return QTest::qWaitFor([&] { return memoryKiB(pid, figure) - restingKiB < marginKiB; }, 10000);
}

// Counts the status lines of the answers that come, however the bytes are cut.
class AnswerCounter
{
public:
    void take(const QByteArray& bytes)
    {
        tail_ += bytes;
        count_ += tail_.count(kStatus);
        tail_ = tail_.right(kStatus.size() - 1);
    }
    qsizetype count() const { return count_; }

private:
    static inline const QByteArray kStatus = "HTTP/1.1 ";
    QByteArray tail_;
    qsizetype count_ = 0;
};

std::vector<std::unique_ptr<QTcpSocket>> connectMany(quint16 port, int count)
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < count; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    return sockets;
}

bool categoriesAnswered(const SandboxProcess& sandbox)
{
    return SandboxTestClient(sandbox.origin())
               .postSigned(QStringLiteral("act=api&ctrl=getCates"), {{"type", 5}})
               .json()[QStringLiteral("success")] == 1;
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
    ASSERT_TRUE(categoriesAnswered(sandbox));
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
    EXPECT_TRUE(categoriesAnswered(sandbox)) << "the sandbox answers on";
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

// A client that sends requests far ahead of their answers, as fast as the network takes them: the
// sandbox takes each request in when it comes to it, and what was sent ahead waits in the network.
TEST_F(SandboxProcessTest, AClientThatSendsRequestsFarAheadIsReadOnlyAsFastAsItIsAnswered)
{
#if defined(__SANITIZE_ADDRESS__)
    // Handing every freed block back at once, as the measurement needs, slows it to a few thousand
    // answers in ten seconds, and its own books grow meanwhile.
    GTEST_SKIP() << "tens of thousands of answers under AddressSanitizer take too long to measure";
#endif
    SandboxProcess sandbox({}, measurableEnvironment());
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    const qint64 pid = sandbox.processId();
    const long resting = memoryKiB(pid, "VmRSS");
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(sandbox.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    constexpr int kAhead = 1000000;
    const QByteArray ahead =
        QByteArray("GET /?act=api&ctrl=nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").repeated(kAhead);
    // Blocking sends, until all is sent or the reading side shuts the connection.
    std::thread sender([&] {
        for (qsizetype sent = 0; sent < ahead.size();) {
            const ssize_t n = ::send(fd, ahead.constData() + sent, size_t(ahead.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += n;
        }
    });
    AnswerCounter answers;
    // The event loop runs meanwhile, so that the sandbox's request lines are taken from its output.
    const bool read = QTest::qWaitFor(
        [&] {
            char chunk[65536];
            for (ssize_t n = 0; (n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
                answers.take(QByteArray(chunk, n));
            return answers.count() >= 40000;
        },
        30000);
    const long peak = memoryKiB(pid, "VmHWM");
    ::shutdown(fd, SHUT_RDWR);
    sender.join();
    ::close(fd);

    EXPECT_TRUE(read) << answers.count() << " answers";
    EXPECT_LT(peak - resting, 6 * 1024) << "resting at " << resting << " kB, " << kAhead << " requests of "
                                        << ahead.size() / kAhead << " bytes sent ahead";
}

// Clients that never read their answers: together they hold no more than the budget (with a small
// share each), and what they held is handed back once they have gone.
TEST_F(SandboxProcessTest, ConnectionsThatNeverReadTheirAnswersTogetherHoldLittleAndGiveItBack)
{
    SandboxProcess sandbox({QStringLiteral("--most-held"), QStringLiteral("1")}, measurableEnvironment());
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    SandboxTestClient client(sandbox.origin());
    const QByteArray picture = client.get(sandbox.origin() + QStringLiteral("/img/banner-1.png")).body;
    ASSERT_GT(picture.size(), 20 * 1024);
    const qint64 pid = sandbox.processId();
    const long resting = memoryKiB(pid, "VmRSS");

    constexpr int kClients = 400;
    std::vector<std::unique_ptr<QTcpSocket>> readers = connectMany(sandbox.port(), kClients);
    for (const auto& reader : readers) {
        // It takes its answers in at one byte a turn, so they wait in the sandbox or in the network.
        reader->setReadBufferSize(1);
        reader->write(QByteArray("GET /img/banner-1.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").repeated(40));
    }
    const long peak = settledPeakKiB(pid);
    readers.clear();

    EXPECT_LT(peak - resting, 48 * 1024) << "resting at " << resting << " kB, " << kClients
                                         << " clients of answers of " << picture.size() << " bytes";
    EXPECT_TRUE(givesBack(pid, resting, 12 * 1024))
        << "resting at " << resting << " kB, now " << memoryKiB(pid, "VmRSS") << " kB";
    EXPECT_TRUE(categoriesAnswered(sandbox)) << "the sandbox answers on";
}

// Bodies one byte short of their length: together they hold no more than the budget (with a small
// share each), and an ordinary request is answered at once meanwhile.
TEST_F(SandboxProcessTest, UnfinishedBodiesTogetherHoldLittleWhileAnOrdinaryRequestIsAnswered)
{
    SandboxProcess sandbox({QStringLiteral("--most-held"), QStringLiteral("1")}, measurableEnvironment());
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    ASSERT_TRUE(categoriesAnswered(sandbox));
    const qint64 pid = sandbox.processId();
    const long resting = memoryKiB(pid, "VmRSS");

    constexpr int kClients = 100;
    constexpr qsizetype kLength = 1024 * 1024;
    std::vector<std::unique_ptr<QTcpSocket>> uploads = connectMany(sandbox.port(), kClients);
    const QByteArray shortBody(kLength - 1, 'a');
    for (const auto& upload : uploads) {
        upload->write("POST /?act=api&ctrl=getCates HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                      QByteArray::number(kLength) + "\r\n\r\n");
        upload->write(shortBody);
    }
    const long peak = settledPeakKiB(pid);
    QElapsedTimer elapsed;
    elapsed.start();
    const bool answered = categoriesAnswered(sandbox);
    const qint64 waited = elapsed.elapsed();
    uploads.clear();

    EXPECT_LT(peak - resting, 24 * 1024)
        << "resting at " << resting << " kB, " << kClients << " bodies of " << kLength << " bytes less one";
    EXPECT_TRUE(answered);
    EXPECT_LT(waited, 1000);
    EXPECT_TRUE(givesBack(pid, resting, 12 * 1024))
        << "resting at " << resting << " kB, now " << memoryKiB(pid, "VmRSS") << " kB";
}

namespace {
// A noisy picture of about 530 KB kept as an uploaded avatar; its address.
QString keptAvatar(const SandboxProcess& sandbox)
{
    QImage picture(420, 420, QImage::Format_RGB32);
    QRandomGenerator noise(53);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, noise.generate());
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString name = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex());
    QDir(sandbox.dataDir()).mkpath(QStringLiteral("avatars"));
    QFile file(sandbox.dataDir() + QStringLiteral("/avatars/") + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return {};
    return QStringLiteral("/avatar?name=") + name;
}

// Clients that each send the bytes at once and read nothing of the answers.
std::vector<std::unique_ptr<QTcpSocket>> silentReaders(quint16 port, int count, const QByteArray& requests)
{
    std::vector<std::unique_ptr<QTcpSocket>> readers = connectMany(port, count);
    for (const auto& reader : readers) {
        // It takes its answers in at one byte a turn, so they wait in the sandbox or in the network.
        reader->setReadBufferSize(1);
        reader->write(requests);
    }
    return readers;
}
} // namespace

// Clients that ask for large pictures and never read them: a picture goes from its file as the network
// takes it, so the sandbox holds none of them whatever the budget.
TEST_F(SandboxProcessTest, PicturesThatClientsLeaveUnreadAreNotHeldInTheSandbox)
{
    SandboxProcess sandbox({}, measurableEnvironment());
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    const QString avatar = keptAvatar(sandbox);
    ASSERT_FALSE(avatar.isEmpty());
    SandboxTestClient client(sandbox.origin());
    ASSERT_GT(client.get(sandbox.origin() + avatar).body.size(), 500 * 1024);
    ASSERT_GT(client.get(sandbox.origin() + QStringLiteral("/img/launch.png")).body.size(), 50 * 1024);
    const qint64 pid = sandbox.processId();
    const long resting = memoryKiB(pid, "VmRSS");

    struct Case
    {
        const char* name;
        QString path;
        int clients;
        int requests;
    };
    for (const Case& c : {Case{"an avatar asked for three times in one write", avatar, 300, 3},
                          Case{"the launch picture", QStringLiteral("/img/launch.png"), 600, 1}}) {
        SCOPED_TRACE(c.name);
        const QByteArray request = "GET " + c.path.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        std::vector<std::unique_ptr<QTcpSocket>> readers =
            silentReaders(sandbox.port(), c.clients, request.repeated(c.requests));
        const long peak = settledPeakKiB(pid);
        readers.clear();

        EXPECT_LT(peak - resting, 32 * 1024) << "resting at " << resting << " kB";
        EXPECT_TRUE(categoriesAnswered(sandbox)) << "the sandbox answers on";
    }
}

// A flood of clients that leave their requests unfinished or their answers unread: once they have
// gone, the memory the sandbox took for them is handed back. Its own memory is measured: the pages of
// its libraries that the flood first ran stay resident, as they would after any request.
TEST_F(SandboxProcessTest, WhatAFloodOfClientsTookIsHandedBackOnceTheyHaveGone)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps and hands back memory by rules of its own";
#endif
    SandboxProcess sandbox;
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    ASSERT_TRUE(categoriesAnswered(sandbox));
    const qint64 pid = sandbox.processId();
    const long resting = memoryKiB(pid, "RssAnon");

    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const QByteArray pipelined = QByteArray("POST /?act=api&ctrl=getCates HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                            "Content-Length: 6\r\n\r\ntype=5")
                                     .repeated(200);
    for (const Case& c :
         {Case{"heads that declare a megabyte", "POST /?act=api&ctrl=getCates HTTP/1.1\r\n"
                                                "Host: 127.0.0.1\r\nContent-Length: 1048576\r\n\r\n"},
          Case{"heads that never end",
               "GET /img/icon-1.png HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + QByteArray(60 * 1024, 'a')},
          Case{"pipelining clients that never read", pipelined}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<QTcpSocket>> clients = silentReaders(sandbox.port(), 900, c.bytes);
        settledPeakKiB(pid);
        const long held = memoryKiB(pid, "RssAnon");
        clients.clear();

        EXPECT_TRUE(givesBack(pid, resting, 4 * 1024, "RssAnon"))
            << "resting at " << resting << " kB, " << held << " kB with the clients, now "
            << memoryKiB(pid, "RssAnon") << " kB";
        EXPECT_TRUE(categoriesAnswered(sandbox)) << "the sandbox answers on";
    }
}

namespace {
// How long the process's main thread has run or waited to run so far, in nanoseconds: while it
// spins, as long as the time that passes, however busy the machine; while it waits, next to nothing.
qint64 runnableNs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(0).toLongLong() + fields.at(1).toLongLong() : -1;
}

long openFiles(qint64 pid)
{
    return QDir(QStringLiteral("/proc/%1/fd").arg(pid))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}
} // namespace

// With its open-file limit lowered under its connections while it runs, the sandbox takes what fits
// and lets the rest wait in the backlog, trying again ten times a second rather than at once.
TEST_F(SandboxProcessTest, OutOfOpenFilesTheSandboxDoesNotSpinOnTheClientsThatWait)
{
#if defined(__SANITIZE_ADDRESS__)
    // Their runtime opens files of its own to check a call it has not seen before, and stops the
    // sandbox when it cannot.
    GTEST_SKIP() << "out of open files, the sanitizers cannot check the sandbox's calls";
#endif
    SandboxProcess sandbox;
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    // Connections taken before leave a listener that has found none waiting, as a running one has.
    ASSERT_TRUE(categoriesAnswered(sandbox));
    const pid_t pid = pid_t(sandbox.processId());
    rlimit saved{};
    ASSERT_EQ(prlimit(pid, RLIMIT_NOFILE, nullptr, &saved), 0);
    const rlimit lowered{rlim_t(openFiles(pid) + 2), saved.rlim_max};
    ASSERT_EQ(prlimit(pid, RLIMIT_NOFILE, &lowered, nullptr), 0);

    std::vector<std::unique_ptr<QTcpSocket>> burst = connectMany(sandbox.port(), 50);
    // The network takes them into the backlog whether the sandbox takes them or not.
    const bool connected = QTest::qWaitFor(
        [&] {
            return std::all_of(burst.cbegin(), burst.cend(), [](const auto& socket) {
                return socket->state() == QAbstractSocket::ConnectedState;
            });
        },
        5000);
    EXPECT_TRUE(connected);
    const qint64 before = runnableNs(pid);
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::qWait(1000);
    const double runnable = double(runnableNs(pid) - before) / double(elapsed.nsecsElapsed());
    prlimit(pid, RLIMIT_NOFILE, &saved, nullptr);
    burst.clear();

    EXPECT_LT(runnable, 0.25) << "of the time that passed";
    EXPECT_TRUE(categoriesAnswered(sandbox)) << "the sandbox answers on";
}

// Under an open-file limit lower than its connections, the sandbox raises the soft limit to the
// hard one and keeps to as many connections as fit: after a burst of more, it answers on.
TEST_F(SandboxProcessTest, UnderALowOpenFileLimitTheSandboxAnswersOnAfterABurst)
{
    SandboxProcess sandbox({}, QProcessEnvironment::systemEnvironment(), [] {
        const rlimit limit{64, 128};
        setrlimit(RLIMIT_NOFILE, &limit);
    });
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    QFile limits(QStringLiteral("/proc/%1/limits").arg(sandbox.processId()));
    ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(limits.readAll());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Max open files\\s+128\\s+128")).match(text).hasMatch())
        << text.toStdString();

    std::vector<std::unique_ptr<QTcpSocket>> burst = connectMany(sandbox.port(), 300);
    // Held until each one is in or turned away.
    const bool settled = QTest::qWaitFor(
        [&] {
            return std::all_of(burst.cbegin(), burst.cend(), [](const auto& socket) {
                return socket->state() == QAbstractSocket::ConnectedState ||
                       socket->state() == QAbstractSocket::UnconnectedState;
            });
        },
        10000);
    EXPECT_TRUE(settled);
    QTest::qWait(200);
    burst.clear();

    EXPECT_TRUE(categoriesAnswered(sandbox));
}

namespace {
// Whether the process is gone or only waits to be reaped.
bool hasEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}
} // namespace

// A test process that a sanitizer's report stops at once runs no destructor: its sandbox goes all the
// same, rather than hold the test's output open and keep ctest waiting.
TEST_F(SandboxProcessTest, TheSandboxGoesWithATestProcessThatStopsAtOnce)
{
    QFile pidFile(QDir(dataDir()).filePath(QStringLiteral("sandbox.pid")));
    const pid_t child = fork();
    if (child == 0) {
        SandboxProcess sandbox;
        pidFile.open(QIODevice::WriteOnly);
        pidFile.write(QByteArray::number(sandbox.processId()));
        pidFile.close();
        std::_Exit(0);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    const bool stopped = waitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 20000);
    if (!stopped)
        kill(child, SIGKILL);
    ASSERT_TRUE(stopped && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const qint64 pid = pidFile.readAll().toLongLong();
    ASSERT_GT(pid, 0);

    const bool ended = waitFor([&] { return hasEnded(pid); }, 5000);
    if (!ended)
        kill(pid_t(pid), SIGKILL);
    EXPECT_TRUE(ended) << "the sandbox outlived the test process that started it";
}

// The default data folder is the working folder's: two starts from one place share it. The second
// says so and stops, and the first answers on.
TEST_F(SandboxProcessTest, ASecondSandboxOnAFolderInUseSaysSoAndStopsWhileTheFirstAnswersOn)
{
    SandboxProcess first;
    ASSERT_TRUE(first.isListening()) << first.errorString().toStdString();

    QProcess second;
    second.start(QStringLiteral(REBATE_SANDBOX_PATH),
                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), first.dataDir()});
    const bool stopped = second.waitForFinished(10000);

    EXPECT_TRUE(stopped) << "the second sandbox runs on";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    const QString error = QString::fromUtf8(second.readAllStandardError());
    EXPECT_TRUE(error.contains(QStringLiteral("in use by another rebate-sandbox"))) << error.toStdString();
    EXPECT_TRUE(categoriesAnswered(first));
}

namespace {
// A file system of memory of the size given ("size=24m") on the folder, seen by this process alone and
// those it starts; false when the system does not let it. It runs between fork and exec, so it takes
// nothing from the heap.
bool mountSmallDisk(const char* folder, const char* size)
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder, "tmpfs", 0, size) == 0;
}

// Whether a child process may mount a small disk of its own.
bool canMountSmallDisk(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const pid_t child = fork();
    if (child == 0)
        std::_Exit(mountSmallDisk(path.constData(), "size=1m") ? 0 : 1);
    int status = -1;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What is free on the file system of the folder as the process sees it.
qint64 freeBytes(qint64 pid, const QString& folder)
{
    struct statvfs disk
    {
    };
    const QByteArray seen = QFile::encodeName(QStringLiteral("/proc/%1/root%2").arg(pid).arg(folder));
    return statvfs(seen.constData(), &disk) == 0 ? qint64(disk.f_bavail) * qint64(disk.f_frsize) : -1;
}
} // namespace

// On a small disk, bodies waiting there never take the room the database needs: the bodies past it
// are refused, and an order is recorded meanwhile.
TEST_F(SandboxProcessTest, BodiesOnASmallDiskLeaveTheDatabaseRoomToWrite)
{
    const QString disk = QDir(dataDir()).filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    if (!canMountSmallDisk(disk))
        GTEST_SKIP() << "this process may not mount a file system of its own";
    const QByteArray mounted = QFile::encodeName(disk);
    SandboxProcess sandbox({QStringLiteral("--data"), disk}, QProcessEnvironment::systemEnvironment(),
                           [&mounted] {
                               if (!mountSmallDisk(mounted.constData(), "size=24m"))
                                   _exit(1);
                           });
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();

    // Bodies of a megabyte less a little, more than the disk holds; they stay unfinished.
    constexpr int kClients = 40;
    constexpr qsizetype kLength = 1000 * 1000;
    std::vector<std::unique_ptr<QTcpSocket>> uploads = connectMany(sandbox.port(), kClients);
    for (const auto& upload : uploads) {
        upload->write("POST /?act=api&ctrl=getCates HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                      QByteArray::number(kLength) + "\r\n\r\n");
        upload->write(QByteArray(kLength - 1000, 'a'));
    }
    QByteArrayList answers(kClients);
    const bool taken = QTest::qWaitFor(
        [&] {
            for (int i = 0; i < kClients; ++i)
                answers[i] += uploads[i]->readAll();
            return std::all_of(uploads.cbegin(), uploads.cend(), [](const auto& upload) {
                return upload->bytesToWrite() == 0 || upload->state() != QAbstractSocket::ConnectedState;
            });
        },
        // 40 MB through loopback; generous for a machine busy with other tests or a sanitizer.
        60000);
    EXPECT_TRUE(taken) << "the sandbox takes or refuses each body";
    QTest::qWait(500);
    const qint64 free = freeBytes(sandbox.processId(), disk);
    const QJsonObject recorded =
        SandboxTestClient(sandbox.origin())
            .postSigned(QStringLiteral("mod=appapi&act=tborder&ctrl=record"),
                        {{"oid", "286540193726189999"}, {"token", QString::fromLatin1(kDemoToken)}})
            .json();

    EXPECT_GE(free, SpillFolder::kKeptFree) << "bytes free on the disk";
    EXPECT_EQ(recorded[QStringLiteral("success")], 1)
        << recorded[QStringLiteral("msg")].toString().toStdString();
    // A refusal may still be on its way on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (int i = 0; i < kClients; ++i)
                answers[i] += uploads[i]->readAll();
            return std::any_of(answers.cbegin(), answers.cend(),
                               [](const QByteArray& answer) { return answer.startsWith("HTTP/1.1 503 "); });
        },
        20000));
}

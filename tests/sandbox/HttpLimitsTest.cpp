#include "ParsedOptions.h"
#include "SandboxServerFixture.h"
#include "sandbox/core/HttpConnection.h"
#include "sandbox/core/HttpConnectionPool.h"
#include "sandbox/core/HttpListener.h"
#include "service/Times.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <vector>

namespace {
const QByteArray kPost = "POST /?act=api&ctrl=getCates HTTP/1.1\r\nHost: 127.0.0.1\r\n";
const QByteArray kGet = "GET /img/nothing.png HTTP/1.1\r\nHost: 127.0.0.1\r\n";
const QByteArray kZero(1, '\0');

QByteArray posted(const QByteArray& headers, const QByteArray& body)
{
    return kPost + headers + "\r\n" + body;
}

QByteArray chunked(const QByteArray& body)
{
    return posted("Transfer-Encoding: chunked\r\n", body);
}

QByteArray withLength(const QByteArray& body)
{
    return posted("Content-Length: " + QByteArray::number(body.size()) + "\r\n", body);
}

bool isOpen(const QTcpSocket& socket)
{
    return socket.state() == QAbstractSocket::ConnectedState;
}

// A plain socket connected to the port on loopback; a receive buffer given is set before it connects,
// so that the network's window follows it.
int connectWithReceiveBuffer(quint16 port, int receiveBuffer)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return fd;
}
} // namespace

class HttpLimitsTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    std::unique_ptr<QTcpSocket> connectRaw()
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server().port());
        EXPECT_TRUE(waitFor([&] { return isOpen(*socket); }));
        return socket;
    }

    static QByteArray answerTo(QTcpSocket& socket, const QByteArray& bytes, int timeoutMs = 3000)
    {
        return sendRaw(socket, bytes, timeoutMs);
    }

    // Lets the connection's deadlines pass on the manual clock and waits for the sandbox to close it.
    bool closesAfter(QTcpSocket& socket, qint64 ms)
    {
        advance(ms);
        return waitFor([&] { return !isOpen(socket); }, 2000);
    }

    // Lets any bytes in flight reach the sandbox, which runs on this thread.
    static void settle()
    {
        waitFor([] { return false; }, 50);
    }

    // Raw bytes on a connection of their own, and the status they are answered with.
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int status;
    };

    // Sends the case's bytes, checks the answer's status and returns the answer.
    static QByteArray expectStatus(QTcpSocket& socket, const Case& c)
    {
        const QByteArray answer = answerTo(socket, c.bytes);
        const QByteArray statusLine = "HTTP/1.1 " + QByteArray::number(c.status) + ' ';
        EXPECT_TRUE(answer.startsWith(statusLine)) << answer.left(200).toStdString();
        return answer;
    }

    // Uploads as the app makes them.
    static std::vector<Case> honestUploads()
    {
        return {
            {"a 207 KB avatar", withLength("img=" + QByteArray(207 * 1024, 'a')), 200},
            {"a 40 KB body", withLength("img=" + QByteArray(40 * 1024, 'a')), 200},
            {"a 5-byte chunked body", chunked("5\r\ntype=\r\n0\r\n\r\n"), 200},
        };
    }

    QString spillPath() const { return dataDir() + QStringLiteral("/sandbox/spill"); }

    // The files in the spill folder, and what they take together.
    QStringList spilledFiles() const
    {
        QStringList files;
        for (QDirIterator it(spillPath(), QDir::Files); it.hasNext();)
            files.append(it.next());
        return files;
    }
    qint64 spilledBytes() const
    {
        qint64 bytes = 0;
        for (const QString& file : spilledFiles())
            bytes += QFileInfo(file).size();
        return bytes;
    }

    static constexpr qint64 kSweep = HttpConnectionPool::kSweepMs;
};

TEST_F(HttpLimitsTest, MalformedOrAbusiveRequestsAreRefusedAndTheConnectionClosed)
{
    const std::vector<Case> cases{
        {"head over 64 KB that never ends", kGet + "X-Pad: " + QByteArray(70 * 1024, 'a'), 431},
        {"more than 100 header lines", kGet + QByteArray("X-Line: 1\r\n").repeated(100) + "\r\n", 431},
        {"lines ended by a bare line feed", "GET /img/nothing.png HTTP/1.1\nHost: 127.0.0.1\n\n", 400},
        {"a bare carriage return in a line", kGet + "X-A: 1\rX-B: 2\r\n\r\n", 400},
        {"endless empty lines before the request", QByteArray("\r\n").repeated(1000), 400},
        {"a header folded onto the next line", kGet + "X-A: 1\r\n  more\r\n\r\n", 400},
        {"space before a header's colon", posted("Content-Length : 4\r\n", "type"), 400},
        {"two different lengths", posted("Content-Length: 3\r\nContent-Length: 4\r\n", "type"), 400},
        {"the same length twice", posted("Content-Length: 4\r\nContent-Length: 4\r\n", "type"), 400},
        {"a list of lengths", posted("Content-Length: 4, 4\r\n", "type"), 400},
        {"length 0 beside chunked",
         posted("Content-Length: 0\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n"), 400},
        {"chunked beside a length", posted("Transfer-Encoding: chunked\r\nContent-Length: 4\r\n", "type"),
         400},
        {"chunked then identity beside a length",
         posted("Transfer-Encoding: chunked\r\nTransfer-Encoding: identity\r\nContent-Length: 4\r\n", "type"),
         400},
        {"chunked then identity", posted("Transfer-Encoding: chunked\r\nTransfer-Encoding: identity\r\n", ""),
         501},
        {"chunked, identity", posted("Transfer-Encoding: chunked, identity\r\n", ""), 501},
        {"identity", posted("Transfer-Encoding: identity\r\n", ""), 501},
        {"gzip", posted("Transfer-Encoding: gzip\r\n", ""), 501},
        {"gzip, chunked", posted("Transfer-Encoding: gzip, chunked\r\n", "0\r\n\r\n"), 501},
        {"xchunked", posted("Transfer-Encoding: xchunked\r\n", "0\r\n\r\n"), 501},
        {"chunk size with 0x", chunked("0x4\r\ntype\r\n0\r\n\r\n"), 400},
        {"chunk size with a plus", chunked("+4\r\ntype\r\n0\r\n\r\n"), 400},
        {"chunk size with a minus", chunked("-0\r\n\r\n"), 400},
        {"chunk size after a space", chunked(" 4\r\ntype\r\n0\r\n\r\n"), 400},
        {"chunk size line ended by a bare line feed", chunked("4\ntype\r\n0\r\n\r\n"), 400},
        {"endless chunk extension", chunked("4;" + QByteArray(70 * 1024, 'a')), 413},
        {"endless trailers", chunked("0\r\n" + QByteArray("X-T: 1\r\n").repeated(10000)), 413},
        {"endless one-byte chunks", chunked(QByteArray("1\r\na\r\n").repeated(20000)), 413},
        {"a length of 2^63-1", posted("Content-Length: 9223372036854775807\r\n", "type"), 413},
        {"a length of 2^63", posted("Content-Length: 9223372036854775808\r\n", "type"), 413},
        {"a length of 2^64", posted("Content-Length: 18446744073709551616\r\n", "type"), 413},
        {"a chunk size of 2^64", chunked("10000000000000000\r\ntype\r\n0\r\n\r\n"), 413},
        {"chunked and a vertical tab", posted("Transfer-Encoding: chunked\v\r\n", "0\r\n\r\n"), 400},
        {"a form feed and chunked", posted("Transfer-Encoding: \fchunked\r\n", "0\r\n\r\n"), 400},
        {"a vertical tab and a length", posted("Content-Length:\v4\r\n", "type"), 400},
        {"a zero in a header's value", posted("X-A: a" + kZero + "b\r\n", ""), 400},
        {"a delete in a header's value", posted("X-A: a\x7f\r\n", ""), 400},
        {"a zero in the target", "GET /img/a" + kZero + ".png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 400},
        {"a control character in the target", "GET /img/a\x01.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 400},
        {"a tab in the target", "GET /img/a\t.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 400},
        {"a control character in a trailer", chunked("0\r\nX-T: \x1b\r\n\r\n"), 400},
        {"a trailer folded onto the one before", chunked("0\r\nX-T: 1\r\n  more\r\n\r\n"), 400},
        {"a trailer without a colon", chunked("0\r\nX-T 1\r\n\r\n"), 400},
        {"a trailer with a blank before its colon", chunked("0\r\nX-T : 1\r\n\r\n"), 400},
        {"no host", "GET /img/nothing.png HTTP/1.1\r\n\r\n", 400},
        {"two hosts", kGet + "Host: 127.0.0.1\r\n\r\n", 400},
        {"two hosts from an HTTP/1.0 client",
         "GET /img/nothing.png HTTP/1.0\r\nHost: 127.0.0.1\r\nHost: 127.0.0.1\r\n\r\n", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto socket = connectRaw();
        const QByteArray answer = expectStatus(*socket, c);
        EXPECT_TRUE(answer.contains("\r\nConnection: close\r\n"));
        EXPECT_TRUE(closesAfter(*socket, HttpConnection::kDrainMs + kSweep));
    }
}

TEST_F(HttpLimitsTest, TheConnectionHeaderSaysWhetherTheConnectionStaysOpen)
{
    struct Case
    {
        const char* start;
        const char* connection;
        const char* answered;
        bool staysOpen;
    };
    for (const Case& c :
         {Case{"HTTP/1.0", "keep-alive", "Connection: keep-alive", true},
          Case{"HTTP/1.0", "Keep-Alive", "Connection: keep-alive", true},
          Case{"HTTP/1.0", nullptr, "Connection: close", false},
          Case{"HTTP/1.0", "keep-alive, close", "Connection: close", false},
          Case{"HTTP/1.1", nullptr, nullptr, true}, Case{"HTTP/1.1", "close", "Connection: close", false}}) {
        SCOPED_TRACE(std::string(c.start) + " " + (c.connection ? c.connection : "-"));
        const QByteArray request =
            QByteArray("GET /img/nothing.png ") + c.start + "\r\nHost: 127.0.0.1\r\n" +
            (c.connection ? "Connection: " + QByteArray(c.connection) + "\r\n" : QByteArray()) + "\r\n";
        const auto socket = connectRaw();
        const QByteArray first = answerTo(*socket, request);
        const QByteArray head = first.left(first.indexOf("\r\n\r\n") + 2);

        EXPECT_TRUE(head.startsWith("HTTP/1.1 404 "));
        EXPECT_EQ(head.contains("\r\nConnection:"), c.answered != nullptr);
        if (c.answered) {
            const QByteArray line = "\r\n" + QByteArray(c.answered) + "\r\n";
            EXPECT_TRUE(head.contains(line)) << head.toStdString();
        }
        if (c.staysOpen) {
            EXPECT_TRUE(answerTo(*socket, request).startsWith("HTTP/1.1 404 ")) << "a second request";
        } else {
            EXPECT_TRUE(waitFor([&] { return !isOpen(*socket); }));
        }
    }
}

TEST_F(HttpLimitsTest, UnfinishedRequestsAndIdleConnectionsAreCutAtTheirDeadline)
{
    const HttpLimits limits;
    struct Case
    {
        const char* name;
        QByteArray first;
        // Sent halfway to the deadline: progress does not put it off.
        QByteArray later;
        qint64 deadlineMs;
        // Cut silently, or with 408 after the answers before.
        bool timedOut;
    };
    const std::vector<Case> cases{
        {"nothing sent", "", "", limits.headMs, false},
        {"an unfinished head", kGet, "X-A: 1\r\n", limits.headMs, true},
        {"empty lines only", "\r\n", "\r\n", limits.headMs, true},
        {"an unfinished body", posted("Content-Length: 100\r\n", "type=5"), "&p=1", limits.bodyMs, true},
        {"an unfinished chunked body", chunked("4\r\ntype\r\n"), "2\r\n=5\r\n", limits.bodyMs, true},
        {"idle after an answer", kGet + "\r\n", "", limits.idleMs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto socket = connectRaw();
        socket->write(c.first);
        settle();
        advance(c.deadlineMs / 2);
        socket->write(c.later);
        settle();
        advance(c.deadlineMs - c.deadlineMs / 2 - 1);
        EXPECT_FALSE(waitFor([&] { return !isOpen(*socket); }, 100)) << "closed before its deadline";

        // One sweep falls in the next interval, at the deadline or after it.
        advance(kSweep);
        QByteArray answers;
        waitFor([&] {
            answers += socket->readAll();
            return answers.contains("HTTP/1.1 408 ") || !isOpen(*socket);
        });
        EXPECT_EQ(answers.contains("HTTP/1.1 408 "), c.timedOut) << answers.left(200).toStdString();
        EXPECT_TRUE(closesAfter(*socket, HttpConnection::kDrainMs + kSweep));
    }
}

TEST_F(HttpLimitsTest, AnAnswerTheSandboxHoldsBackIsNotCutByTheDeadlines)
{
    const QString getIcon = QStringLiteral("act=api&ctrl=getIcon");
    startServer({getIcon + QStringLiteral("=delay:200")});
    const auto socket = connectRaw();
    const QByteArray body = SandboxTestClient::formBody({});
    socket->write(posted("Content-Length: " + QByteArray::number(body.size()) + "\r\n", body)
                      .replace("getCates", "getIcon"));
    settle();

    advance(200 * 1000);
    const QByteArray answer = answerTo(*socket, {});

    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 ")) << answer.left(200).toStdString();
}

TEST_F(HttpLimitsTest, AConnectionOverTheLimitIsClosedAtOnceWhileTheOthersAreAnswered)
{
    HttpLimits limits;
    limits.mostConnections = 3;
    startServer({}, limits);
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < limits.mostConnections; ++i) {
        held.push_back(connectRaw());
        held.back()->write(kGet);
    }
    settle();

    QTcpSocket over;
    over.connectToHost(QHostAddress::LocalHost, server().port());
    EXPECT_TRUE(waitFor([&] { return over.state() == QAbstractSocket::UnconnectedState; }, 2000));
    EXPECT_TRUE(over.readAll().isEmpty());

    for (const auto& socket : held)
        EXPECT_TRUE(answerTo(*socket, "\r\n").startsWith("HTTP/1.1 404 "));
    held.pop_back();
    settle();
    const auto next = connectRaw();
    EXPECT_TRUE(answerTo(*next, kGet + "\r\n").startsWith("HTTP/1.1 404 ")) << "a place came free";
}

TEST_F(HttpLimitsTest, PlainNumbersWithLeadingZerosAndBlanksAroundValuesAreRead)
{
    const std::vector<Case> cases{
        {"a length of twenty digits", posted("Content-Length: 00000000000000000004\r\n", "type"), 200},
        {"a chunk size of sixteen digits", chunked("0000000000000004\r\ntype\r\n0\r\n\r\n"), 200},
        {"tabs around a value", posted("Content-Length:\t4\t\r\n", "type"), 200},
        {"an HTTP/1.0 client without a host", "GET /img/nothing.png HTTP/1.0\r\n\r\n", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectStatus(*connectRaw(), c);
    }
}

TEST_F(HttpLimitsTest, AHeadOnAKeptConnectionHasItsWholeTimeFromItsFirstByte)
{
    const HttpLimits limits;
    const auto socket = connectRaw();
    ASSERT_TRUE(answerTo(*socket, kGet + "\r\n").startsWith("HTTP/1.1 404 "));
    advance(limits.idleMs - 5000);
    socket->write(kGet);
    settle();

    advance(limits.headMs - 1);
    EXPECT_FALSE(waitFor([&] { return !isOpen(*socket); }, 100)) << "cut before its head's time";
    advance(kSweep);
    EXPECT_TRUE(answerTo(*socket, {}).startsWith("HTTP/1.1 408 "));
}

// A body is held as it comes, in memory while the budget has room and on disk past that: bytes that
// have not come hold nothing, and what has come never makes another body wait.
TEST_F(HttpLimitsTest, NoBodyWaitsForRoomWhateverTheOthersDeclareOrHold)
{
    HttpLimits limits;
    limits.mostHeld = 1024 * 1024;
    startServer({}, limits);
    struct Ahead
    {
        const char* name;
        int clients;
        QByteArray bytes;
    };
    for (const Ahead& ahead :
         {Ahead{"heads that declare a megabyte and send nothing of it", 300,
                posted("Content-Length: 1048576\r\n", "")},
          Ahead{"chunked bodies that have sent a little", 300, chunked("10\r\n0123456789abcdef\r\n")},
          Ahead{"half-sent bodies over the whole budget", 6,
                posted("Content-Length: 1000000\r\n", QByteArray(600 * 1024, 'a'))},
          Ahead{"small bodies over the whole budget", 100,
                posted("Content-Length: 20000\r\n", QByteArray(15 * 1024, 'a'))}}) {
        SCOPED_TRACE(ahead.name);
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (int i = 0; i < ahead.clients; ++i) {
            held.push_back(connectRaw());
            held.back()->write(ahead.bytes);
        }
        EXPECT_TRUE(waitFor([&] {
            return std::all_of(held.cbegin(), held.cend(),
                               [](const auto& socket) { return socket->bytesToWrite() == 0; });
        }));
        settle();

        for (const Case& c : honestUploads()) {
            SCOPED_TRACE(c.name);
            expectStatus(*connectRaw(), c);
        }
        EXPECT_LE(server().heldInMemory(), limits.mostHeld);
    }
}

TEST_F(HttpLimitsTest, ALargeBodyWaitsOnDiskInAFileThatGoesWithItsRequest)
{
    const QDir spill(dataDir() + QStringLiteral("/sandbox/spill"));
    const auto spilled = [&] { return spill.entryList(QDir::Files).size(); };
    const QByteArray body = "img=" + QByteArray(100 * 1024, 'a');
    const QByteArray request = withLength(body);
    const qsizetype half = request.size() - body.size() / 2;

    const auto left = connectRaw();
    left->write(request.left(half));
    EXPECT_TRUE(waitFor([&] { return spilled() == 1; })) << "a body past 16 KB is kept on disk";
    left->abort();
    EXPECT_TRUE(waitFor([&] { return spilled() == 0; })) << "its client left";

    const auto answered = connectRaw();
    answered->write(request.left(half));
    EXPECT_TRUE(waitFor([&] { return spilled() == 1; }));
    EXPECT_TRUE(answerTo(*answered, request.mid(half)).startsWith("HTTP/1.1 200 "));
    EXPECT_EQ(spilled(), 0) << "its request was answered";

    const auto timedOut = connectRaw();
    timedOut->write(request.left(half));
    EXPECT_TRUE(waitFor([&] { return spilled() == 1; }));
    advance(HttpLimits().bodyMs + kSweep);
    EXPECT_TRUE(answerTo(*timedOut, {}).startsWith("HTTP/1.1 408 "));
    EXPECT_EQ(spilled(), 0) << "its request timed out";

    EXPECT_TRUE(answerTo(*connectRaw(), withLength("type=" + QByteArray(10 * 1024, 'a')))
                    .startsWith("HTTP/1.1 200 "));
    EXPECT_EQ(spilled(), 0) << "a small body stays in memory";
}

namespace {
// A client whose network takes in little of what comes for it, as over a slow line: the answers it
// leaves unread wait in the sandbox sooner than in the network's buffers.
std::unique_ptr<QTcpSocket> narrowClient(quint16 port)
{
    const int fd = connectWithReceiveBuffer(port, 4096);
    auto socket = std::make_unique<QTcpSocket>();
    socket->setSocketDescriptor(fd);
    // It takes its answers in at one byte a turn until it is let read.
    socket->setReadBufferSize(1);
    return socket;
}

// As many narrow clients, with the sandbox's side of their connections as narrow; none when the sandbox
// has not taken them all.
std::vector<std::unique_ptr<QTcpSocket>> narrowClients(SandboxServer& server, int count)
{
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < count; ++i)
        clients.push_back(narrowClient(server.port()));
    const auto sandboxSockets = [&] { return server.findChildren<QTcpSocket*>(); };
    if (!QTest::qWaitFor([&] { return sandboxSockets().size() >= count; }))
        return {};
    for (QTcpSocket* socket : sandboxSockets()) {
        const int small = 4096;
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    }
    return clients;
}

// The bodies of the whole answers in the bytes, one after another.
QByteArrayList answerBodies(const QByteArray& bytes)
{
    QByteArrayList bodies;
    for (qsizetype at = 0;;) {
        const qsizetype end = bytes.indexOf("\r\n\r\n", at);
        const qsizetype field = bytes.indexOf("Content-Length: ", at);
        if (end < 0 || field < 0 || field > end)
            return bodies;
        const qsizetype length =
            bytes.mid(field + 16, bytes.indexOf("\r\n", field) - field - 16).toLongLong();
        if (bytes.size() < end + 4 + length)
            return bodies;
        bodies.append(bytes.mid(end + 4, length));
        at = end + 4 + length;
    }
}
} // namespace

// Answers that clients leave unread stay in memory only while the budget has room for them; the rest
// wait on disk, and every answer still arrives whole once its client reads.
TEST_F(HttpLimitsTest, AnswersLeftUnreadAreHeldWithinTheBudgetAndTheRestWaitOnDisk)
{
    HttpLimits limits;
    limits.mostHeld = 64 * 1024;
    startServer({}, limits);
    const QString page = server().origin() + QStringLiteral("/?mod=wap&act=yiyuanindex&ctrl=home");
    const QByteArray expected = client().get(page).body;
    ASSERT_GT(expected.size(), 4096);
    constexpr int kClients = 30;
    constexpr int kRequests = 10;
    const std::vector<std::unique_ptr<QTcpSocket>> readers = narrowClients(server(), kClients);
    ASSERT_EQ(readers.size(), std::size_t(kClients));
    const QByteArray request = "GET /?mod=wap&act=yiyuanindex&ctrl=home HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (const auto& reader : readers)
        reader->write(request.repeated(kRequests));

    const QDir spill(dataDir() + QStringLiteral("/sandbox/spill"));
    qint64 most = 0;
    const auto sample = [&] {
        most = std::max(most, server().heldInMemory());
        return !spill.entryList(QDir::Files).isEmpty();
    };
    EXPECT_TRUE(waitFor(sample)) << "answers wait on disk";
    // The sandbox goes on with the other clients' requests meanwhile.
    waitFor([&] { return sample() && false; }, 200);
    EXPECT_GT(most, 0) << "answers wait in the sandbox";
    EXPECT_LE(most, limits.mostHeld);

    std::vector<QByteArray> received(kClients);
    for (int i = 0; i < kClients; ++i) {
        QTcpSocket* reader = readers[i].get();
        reader->setReadBufferSize(0);
        QObject::connect(reader, &QTcpSocket::readyRead,
                         [&received, reader, i] { received[i] += reader->readAll(); });
        received[i] += reader->readAll();
    }
    EXPECT_TRUE(waitFor([&] {
        return std::all_of(received.cbegin(), received.cend(),
                           [](const QByteArray& in) { return answerBodies(in).size() == kRequests; });
    }));
    for (const QByteArray& in : received)
        EXPECT_EQ(answerBodies(in), QByteArrayList(kRequests, expected));
    EXPECT_TRUE(waitFor([&] { return spill.entryList(QDir::Files).isEmpty(); }));
    EXPECT_EQ(server().heldInMemory(), 0);
}

namespace {
// The rights of the file or folder as "chmod" writes them, such as "600".
QString modeOf(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("none");
    return QString::number(status.st_mode & 0777, 8);
}

// Lets every new file and folder have the rights it asks for, while it lives.
class OpenUmask
{
public:
    OpenUmask() : saved_(::umask(0)) {}
    ~OpenUmask() { ::umask(saved_); }
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;

private:
    mode_t saved_;
};

// A signed request for a search page of 100 goods, tens of kilobytes.
QByteArray searchPageRequest()
{
    const QByteArray body =
        SandboxTestClient::formBody(Times::signedFields({{QStringLiteral("page_size"), 100}}));
    return "POST /?act=atbapi&ctrl=getgoods HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}
} // namespace

// Bodies and answers kept on disk carry tokens and password digests: whatever the umask, they are the
// sandbox's user's alone, as the database is.
TEST_F(HttpLimitsTest, BodiesAndAnswersKeptOnDiskAreTheUsersAlone)
{
    const OpenUmask open;
    HttpLimits limits;
    limits.mostHeld = 1024;
    startServer({}, limits);
    EXPECT_EQ(modeOf(spillPath()), QStringLiteral("700"));

    const QByteArray upload = withLength("img=" + QByteArray(100 * 1024, 'a'));
    const auto uploading = connectRaw();
    uploading->write(upload.left(upload.size() / 2));
    ASSERT_TRUE(waitFor([&] { return spilledFiles().size() == 1; }));
    EXPECT_EQ(modeOf(spilledFiles().constFirst()), QStringLiteral("600")) << "a body";
    uploading->abort();
    ASSERT_TRUE(waitFor([&] { return spilledFiles().isEmpty(); }));

    const std::vector<std::unique_ptr<QTcpSocket>> readers = narrowClients(server(), 1);
    ASSERT_EQ(readers.size(), 1U);
    readers.front()->write(searchPageRequest());
    ASSERT_TRUE(waitFor([&] { return spilledFiles().size() == 1; }));
    EXPECT_EQ(modeOf(spilledFiles().constFirst()), QStringLiteral("600")) << "an answer";
}

// What waits on disk stays within its bound: a body that would pass it is refused at once, with a
// time to try again, and the bodies and requests beside it go on.
TEST_F(HttpLimitsTest, ABodyThatFindsNoRoomOnDiskIsRefusedAtOnceAndTheOthersGoOn)
{
    HttpLimits limits;
    limits.mostSpilled = 256 * 1024;
    startServer({}, limits);
    const QByteArray upload = withLength("img=" + QByteArray(200 * 1024, 'a'));
    const qsizetype rest = 50 * 1024;
    const auto holding = connectRaw();
    holding->write(upload.left(upload.size() - rest));
    ASSERT_TRUE(waitFor([&] { return spilledBytes() > 150 * 1024; }));

    const std::vector<Case> cases{
        {"a declared body over the room left, before any of it is sent",
         posted("Content-Length: 110000\r\n", ""), 503},
        {"a chunked body that grows over the room left", chunked("1d4c0\r\n" + QByteArray(120000, 'a')), 503},
        {"a small body, kept in memory", withLength("type=" + QByteArray(8 * 1024, 'a')), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray answer = expectStatus(*connectRaw(), c);
        EXPECT_EQ(answer.contains("\r\nRetry-After: "), c.status == 503);
        EXPECT_LE(spilledBytes(), limits.mostSpilled);
    }
    EXPECT_TRUE(requestLogContains(QStringLiteral("POST act=api&ctrl=getCates 503")));

    EXPECT_TRUE(answerTo(*holding, upload.right(rest)).startsWith("HTTP/1.1 200 ")) << "the body on disk";
    EXPECT_TRUE(waitFor([&] { return spilledFiles().isEmpty(); }));
    EXPECT_TRUE(answerTo(*connectRaw(), upload).startsWith("HTTP/1.1 200 ")) << "once its room came free";
}

// Two sandboxes on one folder would empty and number each other's files: the second does not start,
// and the first's body on disk and its request go on.
TEST_F(HttpLimitsTest, ASecondSandboxOnAFolderInUseDoesNotStartAndLeavesTheFirstWhole)
{
    const QByteArray upload = withLength("img=" + QByteArray(100 * 1024, 'a'));
    const qsizetype half = upload.size() / 2;
    const auto uploading = connectRaw();
    uploading->write(upload.left(half));
    ASSERT_TRUE(waitFor([&] { return spilledFiles().size() == 1; }));
    const QStringList spilled = spilledFiles();
    const qint64 bytes = spilledBytes();

    SandboxOptions options = SandboxOptions::defaults();
    options.port = 0;
    options.dataDir = dataDir() + QStringLiteral("/sandbox");
    SandboxServer second(std::move(options));
    EXPECT_FALSE(second.start());
    EXPECT_TRUE(second.errorString().contains(QStringLiteral("in use")))
        << second.errorString().toStdString();

    EXPECT_EQ(spilledFiles(), spilled);
    EXPECT_EQ(spilledBytes(), bytes);
    EXPECT_TRUE(answerTo(*uploading, upload.mid(half)).startsWith("HTTP/1.1 200 "));
}

namespace {
// A client over plain sockets, so that what it sends is in the network at once and what comes for it
// stays there until it reads: the sandbox on this thread sees it all only when the event loop runs.
class RawClient
{
public:
    explicit RawClient(quint16 port, int receiveBuffer = 0)
        : fd_(connectWithReceiveBuffer(port, receiveBuffer))
    {
    }
    ~RawClient() { ::close(fd_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // Sends what the network takes now of the bytes from `at` on; where the rest starts.
    qsizetype sendFrom(const QByteArray& bytes, qsizetype at)
    {
        const ssize_t sent = ::send(fd_, bytes.constData() + at, size_t(bytes.size() - at), MSG_DONTWAIT);
        return at + std::max<ssize_t>(sent, 0);
    }
    // What has come for it so far.
    QByteArray received()
    {
        char chunk[65536];
        for (ssize_t got = 0; (got = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
            in_.append(chunk, got);
        return in_;
    }

private:
    int fd_;
    QByteArray in_;
};

QByteArray getRequest(const QByteArray& path)
{
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}
} // namespace

// Requests sent back to back have one step a turn: another client's request, sent once the flood is
// under way, is answered after no more than a step or two of the flood, and its upload goes on beside it.
TEST_F(HttpLimitsTest, AClientThatSendsRequestsBackToBackDoesNotHoldUpAnother)
{
    RawClient flooding(server().port());
    const QByteArray flood = getRequest("/img/flood.png").repeated(5000);
    qsizetype sent = flooding.sendFrom(flood, 0);
    const auto floodAnswered = [&] { return requestLog().filter(QStringLiteral("/img/flood.png")).size(); };
    ASSERT_TRUE(waitFor([&] {
        sent = flooding.sendFrom(flood, sent);
        return floodAnswered() > 10;
    }));

    RawClient asking(server().port());
    asking.sendFrom(getRequest("/img/honest.png"), 0);
    const qsizetype before = floodAnswered();
    ASSERT_TRUE(waitFor([&] {
        sent = flooding.sendFrom(flood, sent);
        flooding.received();
        return isWholeAnswer(asking.received());
    }));
    const qsizetype honestAt =
        requestLog().indexOf(QRegularExpression(QStringLiteral(".*/img/honest.png.*")));
    EXPECT_LE(requestLog().mid(0, honestAt).filter(QStringLiteral("/img/flood.png")).size() - before, 2);
}

// A client that sends requests back to back and never reads: the sandbox answers no more of them
// than a small buffer of the network holds, then waits for it to read.
TEST_F(HttpLimitsTest, AClientThatNeverReadsIsAnsweredNoMoreThanASmallBufferHolds)
{
    RawClient unread(server().port(), 4096);
    const QByteArray request = getRequest("/img/nothing.png");
    const QByteArray requests = request.repeated(40000);
    qsizetype sent = 0;
    qsizetype answered = -1;
    // Until the sandbox has answered none for a while.
    for (int quiet = 0; quiet < 25;) {
        sent = unread.sendFrom(requests, sent);
        waitFor([] { return false; }, 20);
        const qsizetype now = requestLog().size();
        quiet = now == answered ? quiet + 1 : 0;
        answered = now;
    }

    RawClient asking(server().port());
    asking.sendFrom(request, 0);
    QByteArray answer;
    ASSERT_TRUE(waitFor([&] { return isWholeAnswer(answer = asking.received()); }));
    EXPECT_LE(answered * answer.size(), 4 * HttpConnection::kSendBufferSize)
        << answered << " answers of " << answer.size() << " bytes";
}

namespace {
// Lowers this process's soft limit of open files to those open now and a few more, while it lives.
class FewOpenFiles
{
public:
    explicit FewOpenFiles(int more)
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = QDir(QStringLiteral("/proc/self/fd"))
                               .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                               .size() +
                           more;
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FewOpenFiles() { setrlimit(RLIMIT_NOFILE, &saved_); }
    FewOpenFiles(const FewOpenFiles&) = delete;
    FewOpenFiles& operator=(const FewOpenFiles&) = delete;

private:
    rlimit saved_{};
};
} // namespace

TEST_F(HttpLimitsTest, AListenerOutOfOpenFilesTakesConnectionsAgainShortlyAfter)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own files do not fit in a dozen; the sandbox process test covers it";
#endif
    {
        // The clients and the sandbox share this process's files: ten clients leave it two, and it
        // fails to take the third.
        const FewOpenFiles few(12);
        std::vector<std::unique_ptr<QTcpSocket>> burst;
        for (int i = 0; i < 10; ++i) {
            burst.push_back(std::make_unique<QTcpSocket>());
            burst.back()->connectToHost(QHostAddress::LocalHost, server().port());
        }
        settle();
    }
    settle();

    const auto next = connectRaw();
    advance(HttpListener::kAcceptRetryMs);
    EXPECT_TRUE(answerTo(*next, kGet + "\r\n").startsWith("HTTP/1.1 404 "));
}

// The memory all connections may hold and the room their files may take on disk.
TEST(MegabyteOptions, AreWholeNumbersOneOrMore)
{
    constexpr qint64 kMegabyte = 1024 * 1024;
    struct Switch
    {
        const char* name;
        qint64 HttpLimits::*limit;
    };
    struct Case
    {
        QString value;
        // 0 for a refused value.
        qint64 bytes;
    };
    for (const Switch& option :
         {Switch{"--most-held", &HttpLimits::mostHeld}, Switch{"--most-spilled", &HttpLimits::mostSpilled}}) {
        SCOPED_TRACE(option.name);
        QString error;
        EXPECT_EQ(parsedOptions({}, &error)->http.*option.limit, HttpLimits().*option.limit) << "by default";
        for (const Case& c :
             {Case{QStringLiteral("1"), kMegabyte}, Case{QStringLiteral("512"), 512 * kMegabyte},
              Case{QStringLiteral("0"), 0}, Case{QStringLiteral("-5"), 0}, Case{QStringLiteral("1.5"), 0},
              Case{QStringLiteral("99999999999999"), 0}}) {
            SCOPED_TRACE(c.value.toStdString());
            const auto options = parsedOptions({QLatin1String(option.name), c.value}, &error);
            EXPECT_EQ(options.has_value(), c.bytes > 0);
            if (options) {
                EXPECT_EQ(options->http.*option.limit, c.bytes);
            }
        }
    }
}

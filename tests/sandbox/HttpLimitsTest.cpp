#include "SandboxServerFixture.h"
#include "sandbox/core/HttpConnection.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <memory>
#include <vector>

namespace {
const QByteArray kPost = "POST /?act=api&ctrl=getCates HTTP/1.1\r\nHost: 127.0.0.1\r\n";
const QByteArray kGet = "GET /img/nothing.png HTTP/1.1\r\nHost: 127.0.0.1\r\n";

QByteArray posted(const QByteArray& headers, const QByteArray& body)
{
    return kPost + headers + "\r\n" + body;
}

QByteArray chunked(const QByteArray& body)
{
    return posted("Transfer-Encoding: chunked\r\n", body);
}

bool isOpen(const QTcpSocket& socket)
{
    return socket.state() == QAbstractSocket::ConnectedState;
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

    // Sends the bytes and reads until a whole answer is in: its head, and as much body as it declares.
    static QByteArray answerTo(QTcpSocket& socket, const QByteArray& bytes, int timeoutMs = 3000)
    {
        socket.write(bytes);
        QByteArray in;
        waitFor(
            [&] {
                in += socket.readAll();
                const qsizetype end = in.indexOf("\r\n\r\n");
                if (end < 0)
                    return false;
                const QRegularExpressionMatch length =
                    QRegularExpression(QStringLiteral("Content-Length: (\\d+)"))
                        .match(QString::fromLatin1(in.left(end)));
                return length.hasMatch() && in.size() >= end + 4 + length.captured(1).toLongLong();
            },
            timeoutMs);
        return in;
    }

    // Lets the time pass on the manual clock and waits for the sandbox to close it.
    bool closesAfter(QTcpSocket& socket, qint64 ms)
    {
        advance(ms);
        return waitFor([&] { return !isOpen(socket); }, 2000);
    }
};

TEST_F(HttpLimitsTest, MalformedOrAbusiveRequestsAreRefusedAndTheConnectionClosed)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int status;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto socket = connectRaw();
        const QByteArray answer = answerTo(*socket, c.bytes);

        const QByteArray statusLine = "HTTP/1.1 " + QByteArray::number(c.status) + ' ';
        EXPECT_TRUE(answer.startsWith(statusLine)) << answer.left(200).toStdString();
        EXPECT_TRUE(answer.contains("\r\nConnection: close\r\n"));
        EXPECT_TRUE(closesAfter(*socket, HttpConnection::kDrainMs));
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

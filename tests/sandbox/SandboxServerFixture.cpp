/*
 * Runs a sandbox server inside the test process and collects what it logs. startServer first stops
 * any running server, then builds one on an OS-chosen port with the given limits and fault specs
 * and a data folder under the test's own. It appends each requestLogged line to a list and creates
 * a client aimed at the server's origin. stopServer drops the client, then the server, then the
 * log, and TearDown calls it before the base teardown. sendRaw and isWholeAnswer let tests speak
 * HTTP on a bare socket and wait until a full answer has arrived.
 */
#include "SandboxServerFixture.h"

#include <QRegularExpression>

void SandboxServerFixture::TearDown()
{
    stopServer();
    AppTest::TearDown();
}

void SandboxServerFixture::stopServer()
{
    // The client was built from this server's origin, so it is released while that server still
    // exists.
    client_.reset();
    server_.reset();
    // Emptied so that after a restart the log holds only the new server's lines.
    requestLog_.clear();
}

void SandboxServerFixture::startServer(const QStringList& faults, const HttpLimits& limits)
{
    // Only the server, client and log are replaced; files already in the data folder are kept for
    // the new server.
    stopServer();
    SandboxOptions options = SandboxOptions::defaults();
    // Port 0 lets the system pick a free port; origin() and port() then report the one actually
    // bound.
    options.port = 0;
    options.http = limits;
    options.dataDir = dataDir() + QStringLiteral("/sandbox");
    for (const QString& fault : faults) {
        QString error;
        // A failed ASSERT returns from startServer only, so a bad fault spec leaves no server and
        // no client for the test.
        ASSERT_TRUE(options.faults.add(fault, &error)) << error.toStdString();
    }
    server_ = std::make_unique<SandboxServer>(std::move(options));
    // The server is the sender, so this connection ends when server_ is reset and the lambda
    // cannot outlive the fixture's list.
    QObject::connect(server_.get(), &SandboxServer::requestLogged,
                     [this](const QString& line) { requestLog_.append(line); });
    ASSERT_TRUE(server_->start()) << server_->errorString().toStdString();
    client_ = std::make_unique<SandboxTestClient>(server_->origin());
}

bool SandboxServerFixture::requestLogContains(const QString& text) const
{
    // Substring match against each line; true if any line contains the text.
    return std::any_of(requestLog_.cbegin(), requestLog_.cend(),
                       [&](const QString& line) { return line.contains(text); });
}

QByteArray SandboxServerFixture::sendRaw(QTcpSocket& socket, const QByteArray& bytes, int timeoutMs)
{
    socket.write(bytes);
    QByteArray in;
    // Each round appends whatever bytes have arrived so far; on timeout the partial bytes are
    // returned as they are.
    waitFor(
        [&] {
            in += socket.readAll();
            return isWholeAnswer(in);
        },
        timeoutMs);
    return in;
}

bool SandboxServerFixture::isWholeAnswer(const QByteArray& bytes)
{
    // The head ends at the first blank line; the declared body starts 4 bytes later.
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    // The header is matched case-sensitively and only in the head, so an answer without this exact
    // header (a chunked one, say) never counts as whole. With the blank line at 100 and
    // Content-Length 20, 124 bytes are needed.
    const QRegularExpressionMatch length = QRegularExpression(QStringLiteral("Content-Length: (\\d+)"))
                                               .match(QString::fromLatin1(bytes.left(end)));
    return length.hasMatch() && bytes.size() >= end + 4 + length.captured(1).toLongLong();
}

/*
 * Opens loopback connections to a port and, on one background thread, keeps each connection
 * sending a batch of pipelined copies of a request. In Never mode a batch is resent as soon as it
 * is out. In Answers mode a connection waits until every response in its batch has been parsed and
 * counted in answers_. run polls all sockets, sendOn and readOn move bytes without blocking, and
 * take parses responses byte by byte. The destructor stops and joins the thread before closing the
 * sockets.
 */
#include "FloodClients.h"

#include "LoopbackSocket.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {
// How often the thread looks whether it is to stop, when no connection can go on.
constexpr int kPollMs = 20;

qint64 bodyLengthIn(const QByteArray& head)
{
    // Lowercased so header case does not matter. 15 is the length of "content-length:", and a
    // missing header means an empty body.
    const qsizetype at = head.toLower().indexOf("content-length:");
    if (at < 0)
        return 0;
    return head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
}
} // namespace

FloodClients::FloodClients(quint16 port, int connections, const QByteArray& request, int pipelined,
                           Reading reading)
    : requests_(request.repeated(pipelined)), reading_(reading), pipelined_(pipelined)
{
    for (int i = 0; i < connections; ++i) {
        Connection connection;
        connection.fd = LoopbackSocket::connectTo(port);
        // Connections that fail to open are dropped, so fewer than asked for may run.
        if (connection.fd >= 0)
            connections_.push_back(connection);
    }
    // Started only after connections_ is filled; run never resizes it.
    thread_ = std::thread([this] { run(); });
}

FloodClients::~FloodClients()
{
    over_ = true;
    thread_.join();
    for (const Connection& connection : connections_) {
        if (connection.fd >= 0)
            ::close(connection.fd);
    }
}

void FloodClients::run()
{
    // Kept index-parallel to connections_.
    std::vector<pollfd> polled(connections_.size());
    while (!over_) {
        for (std::size_t i = 0; i < connections_.size(); ++i) {
            const Connection& connection = connections_[i];
            const bool sending = connection.sent < requests_.size();
            const bool reading = reading_ == Reading::Answers && connection.awaited > 0;
            // Closed connections carry fd -1, which poll skips. A connection neither sending nor
            // awaiting answers asks for no events.
            polled[i] = {connection.fd, short((sending ? POLLOUT : 0) | (reading ? POLLIN : 0)), 0};
        }
        // A timeout or error goes straight back to recheck over_.
        if (::poll(polled.data(), polled.size(), kPollMs) <= 0)
            continue;
        for (std::size_t i = 0; i < connections_.size(); ++i) {
            if (polled[i].revents & (POLLERR | POLLHUP | POLLNVAL)) {
                ::close(std::exchange(connections_[i].fd, -1));
                continue;
            }
            if (polled[i].revents & POLLOUT)
                sendOn(connections_[i]);
            if (polled[i].revents & POLLIN)
                readOn(connections_[i]);
        }
    }
}

void FloodClients::sendOn(Connection& connection)
{
    const ssize_t n = ::send(connection.fd, requests_.constData() + connection.sent,
                             size_t(requests_.size() - connection.sent), MSG_DONTWAIT | MSG_NOSIGNAL);
    // A would-block or failed send leaves sent unchanged and is retried on the next poll; partial
    // sends advance it.
    if (n <= 0)
        return;
    connection.sent += n;
    if (connection.sent < requests_.size())
        return;
    // In Answers mode sent stays at the batch size, so the connection stops asking POLLOUT until
    // take resets it.
    if (reading_ == Reading::Never)
        connection.sent = 0;
    else
        connection.awaited = pipelined_;
}

void FloodClients::readOn(Connection& connection)
{
    char chunk[65536];
    const ssize_t n = ::recv(connection.fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n > 0)
        take(connection, chunk, n);
}

// Counts the answers whole; once all those asked for are in, the connection asks again.
void FloodClients::take(Connection& connection, const char* bytes, qsizetype size)
{
    for (qsizetype at = 0; at < size;) {
        // bodyLeft of 0 means the parser is between answers, collecting a head one byte at a time.
        if (connection.bodyLeft == 0) {
            connection.head.append(bytes[at++]);
            if (!connection.head.endsWith("\r\n\r\n"))
                continue;
            // For example, Content-Length: 120 sets bodyLeft to 120. If the rest of a 200-byte
            // chunk follows the head, 120 bytes are skipped and the last 80 start the next head.
            connection.bodyLeft = bodyLengthIn(connection.head);
            connection.head.clear();
        } else {
            const qint64 skipped = std::min<qint64>(connection.bodyLeft, size - at);
            connection.bodyLeft -= skipped;
            at += skipped;
        }
        // An answer counts once its head has no body or its body is fully skipped.
        if (connection.bodyLeft > 0)
            continue;
        ++answers_;
        // When the last awaited answer arrives, sent returns to 0 so the next poll sends a fresh
        // batch.
        if (--connection.awaited == 0)
            connection.sent = 0;
    }
}

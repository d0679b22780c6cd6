/*
 * Runs one request and answer at a time over a connected socket: ask writes the whole request,
 * then readAnswer takes one answer out of pending_ and calls fill whenever it needs more bytes.
 * Any bytes past that answer stay in pending_ for the next one.
 */
#include "PageClient.h"

#include "LoopbackSocket.h"

#include <sys/socket.h>
#include <unistd.h>

// An answer that does not come fails the request rather than stalling the benchmark.
PageClient::PageClient(quint16 port) : fd_(LoopbackSocket::connectTo(port, kPatienceSeconds)) {}

PageClient::~PageClient()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool PageClient::ask(const QByteArray& request)
{
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n =
            ::send(fd_, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    QByteArray head;
    QByteArray body;
    return readAnswer(&head, &body) && head.startsWith("HTTP/1.1 200") && body.contains("\"success\":1");
}

bool PageClient::fill()
{
    char chunk[65536];
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    // Zero means the peer closed the connection; below zero includes a read that waited past the
    // receive timeout.
    if (n <= 0)
        return false;
    pending_.append(chunk, n);
    return true;
}

bool PageClient::readAnswer(QByteArray* head, QByteArray* body)
{
    qsizetype end = -1;
    while ((end = pending_.indexOf("\r\n\r\n")) < 0) {
        if (!fill())
            return false;
    }
    *head = pending_.left(end);
    const qsizetype at = head->toLower().indexOf("content-length:");
    if (at < 0)
        return false;
    const qsizetype lineEnd = head->indexOf("\r\n", at);
    // Skips the 15 characters of "content-length:"; lowercasing keeps ASCII offsets, so the
    // position found in the lowered copy also holds in head.
    const qsizetype length = head->mid(at + 15, lineEnd < 0 ? -1 : lineEnd - at - 15).trimmed().toLongLong();
    while (pending_.size() < end + 4 + length) {
        if (!fill())
            return false;
    }
    *body = pending_.mid(end + 4, length);
    pending_.remove(0, end + 4 + length);
    return true;
}

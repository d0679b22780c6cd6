#include "PageClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

PageClient::PageClient(quint16 port)
{
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // An answer that does not come fails the request rather than stalling the benchmark.
    const timeval patience{kPatienceSeconds, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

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
    const qsizetype length = head->mid(at + 15, lineEnd < 0 ? -1 : lineEnd - at - 15).trimmed().toLongLong();
    while (pending_.size() < end + 4 + length) {
        if (!fill())
            return false;
    }
    *body = pending_.mid(end + 4, length);
    pending_.remove(0, end + 4 + length);
    return true;
}

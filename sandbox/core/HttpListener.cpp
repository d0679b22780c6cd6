/*
 * Binds a nonblocking loopback socket and watches it with a read notifier. Each time the socket is
 * readable, it accepts clients until the queue is empty, wrapping each descriptor in a QTcpSocket
 * parented to the listener before handing it on. Any accept failure other than an empty queue, an
 * interruption or an aborted client disables the notifier for a short while instead.
 */
#include "sandbox/core/HttpListener.h"

#include "platform/foundation/MainQueue.h"

#include <QSocketNotifier>
#include <QTcpSocket>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

HttpListener::HttpListener(Take take, QObject* parent) : QObject(parent), take_(std::move(take)) {}

HttpListener::~HttpListener()
{
    // The notifier goes before the descriptor it watches.
    incoming_.reset();
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

quint16 HttpListener::listen(quint16 port)
{
    descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Any failed step gives 0, and the descriptor is left for the destructor to close.
    if (descriptor_ < 0 || ::setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(descriptor_, kBacklog) != 0 ||
        ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    incoming_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    connect(incoming_.get(), &QSocketNotifier::activated, this, &HttpListener::acceptAll);
    // With port 0 the kernel picks a port, which getsockname wrote back into address.
    return ntohs(address.sin_port);
}

void HttpListener::acceptAll()
{
    for (;;) {
        const int client = ::accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client >= 0) {
            auto* socket = new QTcpSocket(this);
            // When the socket cannot take the descriptor, it is closed here, since nothing else
            // owns it.
            if (socket->setSocketDescriptor(client)) {
                take_(socket);
            } else {
                ::close(client);
                socket->deleteLater();
            }
            continue;
        }
        // A client that left before it was taken is no reason to stop.
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            pause();
        return;
    }
}

// Out of open files above all: trying again before some have closed would fail the same way.
void HttpListener::pause()
{
    incoming_->setEnabled(false);
    MainQueue::after(kAcceptRetryMs, this, [this] { incoming_->setEnabled(true); });
}

#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTcpSocket;

// A listening socket on 127.0.0.1 that hands each connection it takes to its owner, as a socket of its
// own children. It takes them itself rather than through QTcpServer, so that it sees why a connection
// could not be taken: out of open files (or buffers) it takes none for a while and the clients wait in
// the backlog, where a loop that tried again at once would spin on them.
class HttpListener : public QObject
{
public:
    // Clients that may wait for the sandbox to take their connection; a burst of a few hundred
    // must not be turned away.
    static constexpr int kBacklog = 1024;
    // How long it takes no connection after failing to take one.
    static constexpr qint64 kAcceptRetryMs = 100;

    using Take = std::function<void(QTcpSocket*)>;

    HttpListener(Take take, QObject* parent);
    ~HttpListener() override;
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Listens on the port, 0 for a free one; gives the port, 0 when it cannot listen.
    quint16 listen(quint16 port);

private:
    void acceptAll();
    void pause();

    Take take_;
    int descriptor_ = -1;
    std::unique_ptr<QSocketNotifier> incoming_;
};

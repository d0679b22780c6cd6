#pragma once

#include "platform/foundation/Clock.h"
#include "sandbox/core/Dispatcher.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/core/SandboxOptions.h"

#include <QObject>
#include <QSet>
#include <QTcpServer>

class HttpConnection;
class HttpConnectionPool;

// The rebate service's stand-in on 127.0.0.1: every request goes through the dispatcher, answers
// with a delay fault are held back on the clock, and each request leaves one log line, however
// long or odd its address. It reads HTTP itself, on its own listening sockets, so that it decides
// how many clients may wait to connect and how much of a request it holds in memory.
class SandboxServer : public QObject
{
    Q_OBJECT

public:
    // Clients that may wait for the sandbox to take their connection; a burst of a few hundred
    // must not be turned away.
    static constexpr int kListenBacklog = 1024;
    // A listening socket that failed to take a connection (out of open files) stops taking any;
    // it is tried again after this.
    static constexpr qint64 kAcceptRetryMs = 100;

    explicit SandboxServer(SandboxOptions options, QObject* parent = nullptr);
    ~SandboxServer() override;

    // Opens the data folder and listens on the port (0: a free one); false with errorString() on failure.
    bool start();
    const QString& errorString() const { return error_; }
    quint16 port() const { return port_; }
    // The second origin's port, where the order-message page is served.
    quint16 messagePort() const { return messagePort_; }
    // "http://127.0.0.1:N"
    QString origin() const { return context_.origin(); }
    // "http://127.0.0.1:N/?", followed by request strings.
    QString baseAddress() const { return context_.baseAddress(); }
    SandboxContext& context() { return context_; }

Q_SIGNALS:
    void requestLogged(const QString& line);

private:
    quint16 listenOn(QTcpServer& server, quint16 port);
    void acceptConnections(QTcpServer& server);
    void handle(HttpConnection& connection, const IncomingRequest& request, const HttpAnswer* refusal);
    void awaitPicture(HttpConnection& connection, const IncomingRequest& request, const QString& name);
    void answerLater(HttpConnection& connection, Dispatcher::Outcome outcome);
    void logRequest(const QString& line);

    SandboxOptions options_;
    SandboxContext context_;
    Router router_;
    Dispatcher dispatcher_;
    // Children, with the connections they take.
    QTcpServer* mainServer_;
    QTcpServer* messageServer_;
    HttpConnectionPool* connections_;
    quint16 port_ = 0;
    quint16 messagePort_ = 0;
    QString error_;
    QSet<Clock::TimerId> heldBack_;
};

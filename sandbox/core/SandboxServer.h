#pragma once

#include "platform/foundation/Clock.h"
#include "sandbox/core/DataFolderLock.h"
#include "sandbox/core/Dispatcher.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/core/SandboxOptions.h"

#include <QObject>
#include <QSet>

class HttpConnection;
class HttpConnectionPool;
class HttpListener;

// The rebate service's stand-in on 127.0.0.1: every request goes through the dispatcher, answers
// with a delay fault are held back on the clock, and each request leaves one log line, however
// long or odd its address. It reads HTTP itself, on its own listening sockets, so that it decides
// how many clients may wait to connect and how much of a request or an answer it holds in memory.
class SandboxServer : public QObject
{
    Q_OBJECT

public:
    explicit SandboxServer(SandboxOptions options, QObject* parent = nullptr);
    ~SandboxServer() override;

    // Takes the data folder for itself, opens it and listens on the port (0: a free one); false with
    // errorString() on failure, also when another sandbox holds the folder, which it leaves as it is.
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
    // What the connections hold in memory of bodies and answers, as their budget counts it.
    qint64 heldInMemory() const;

Q_SIGNALS:
    void requestLogged(const QString& line);

private:
    void handle(HttpConnection& connection, const IncomingRequest& request, const HttpAnswer* refusal);
    void awaitPicture(HttpConnection& connection, const IncomingRequest& request, const QString& name);
    void answerLater(HttpConnection& connection, Dispatcher::Outcome outcome);
    void logRequest(const QString& line);

    SandboxOptions options_;
    // Held before anything in the folder is opened, emptied or renumbered, and let go last.
    DataFolderLock lock_;
    SandboxContext context_;
    Router router_;
    Dispatcher dispatcher_;
    // Children; the listeners with the connections they take.
    HttpConnectionPool* connections_;
    HttpListener* mainListener_;
    HttpListener* messageListener_;
    quint16 port_ = 0;
    quint16 messagePort_ = 0;
    QString error_;
    QSet<Clock::TimerId> heldBack_;
};

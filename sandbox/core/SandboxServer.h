#pragma once

#include "platform/foundation/Clock.h"
#include "sandbox/core/Dispatcher.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/core/SandboxOptions.h"

#include <QAbstractHttpServer>
#include <QSet>
#include <memory>

class QHttpServerResponder;
class QTcpSocket;

// The rebate service's stand-in on 127.0.0.1: every request goes through the dispatcher, answers
// with a delay fault are held back on the clock, and each request leaves one log line, however
// long or odd its address.
class SandboxServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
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

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void answerLater(QHttpServerResponder&& responder, QTcpSocket* socket, Dispatcher::Outcome outcome);
    void logRequest(const QString& line);

    SandboxOptions options_;
    SandboxContext context_;
    Router router_;
    Dispatcher dispatcher_;
    quint16 port_ = 0;
    quint16 messagePort_ = 0;
    QString error_;
    QSet<Clock::TimerId> heldBack_;
};

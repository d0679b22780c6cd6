#include "sandbox/core/SandboxServer.h"

#include "platform/foundation/MainQueue.h"
#include "sandbox/Routes.h"
#include "sandbox/core/RequestLogLine.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>

namespace {
const QString kClientGone = QStringLiteral(" (not answered: the client has gone)");

IncomingRequest incoming(const QHttpServerRequest& request)
{
    const char* method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    return {QByteArray(method ? method : "Unknown").toUpper(), request.url(), request.body(),
            request.value("Cookie")};
}

void write(QHttpServerResponder& responder, const HttpAnswer& answer)
{
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.status));
    responder.writeHeader("Content-Type", answer.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    for (const auto& [name, value] : answer.headers)
        responder.writeHeader(name, value);
    responder.writeBody(answer.body);
}
} // namespace

SandboxServer::SandboxServer(SandboxOptions options, QObject* parent)
    : QAbstractHttpServer(parent), options_(std::move(options)), context_(options_.dataDir),
      dispatcher_(context_, router_, options_.faults, options_.salt)
{
    context_.setFlashSlotSeconds(options_.flashSlotMinutes * 60);
    context_.setStoreVersion(options_.storeVersion);
    context_.setNotifiedAppDir(options_.notifyAppDir);
    context_.setOrderStageSeconds(options_.orderStageSeconds);
    Routes::installAll(router_, context_.images());
}

SandboxServer::~SandboxServer()
{
    // Held-back answers die with the server, while their sockets still exist.
    for (const Clock::TimerId id : std::as_const(heldBack_))
        MainQueue::cancel(id);
}

bool SandboxServer::start()
{
    if (!context_.open(&error_))
        return false;
    port_ = listen(QHostAddress::LocalHost, options_.port);
    if (port_ == 0) {
        error_ = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(options_.port);
        return false;
    }
    context_.setOrigin(QStringLiteral("http://127.0.0.1:%1").arg(port_));
    const quint16 wanted = options_.messagePort.value_or(options_.port == 0 ? 0 : port_ + 1);
    messagePort_ = listen(QHostAddress::LocalHost, wanted);
    if (messagePort_ == 0) {
        error_ = QStringLiteral("cannot listen on 127.0.0.1:%1 for the order messages").arg(wanted);
        return false;
    }
    return true;
}

bool SandboxServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Dispatcher::Outcome outcome = dispatcher_.handle(incoming(request));
    logRequest(outcome.logLine);
    QHttpServerResponder responder = makeResponder(request, socket);
    if (outcome.delayMs > 0)
        answerLater(std::move(responder), socket, std::move(outcome));
    else
        write(responder, outcome.answer);
    return true;
}

void SandboxServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Unreached: handleRequest takes every request.
    QHttpServerResponder responder = makeResponder(request, socket);
    write(responder, HttpAnswer::notFound());
}

void SandboxServer::answerLater(QHttpServerResponder&& responder, QTcpSocket* socket,
                                Dispatcher::Outcome outcome)
{
    // The responder only points at its socket: the answer is written only while that socket lives
    // and is connected (the client may have timed out and gone).
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    auto id = std::make_shared<Clock::TimerId>(0);
    *id = MainQueue::after(
        outcome.delayMs, this,
        [this, held, id, socket = QPointer<QTcpSocket>(socket), outcome = std::move(outcome)] {
            heldBack_.remove(*id);
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                write(*held, outcome.answer);
            else
                logRequest(outcome.logLine + kClientGone);
        });
    heldBack_.insert(*id);
}

void SandboxServer::logRequest(const QString& line)
{
    Q_EMIT requestLogged(RequestLogLine::cleaned(line));
}

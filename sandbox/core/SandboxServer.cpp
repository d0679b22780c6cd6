/*
 * Runs the sandbox's HTTP side. Both listeners hand each accepted socket to one connection pool,
 * and the pool calls handle() for each request it reads, passing a refusal answer when it turned
 * the request down itself. handle() takes the dispatcher's outcome and does one of three things:
 * waits for a picture to be drawn, answers at once, or holds the answer on the main queue for its
 * delay. Waiting answers follow their connection through a QPointer, so a client that has left
 * gets a log line instead of an answer. start() takes the folder lock and opens the context before
 * any socket is accepted.
 */
#include "sandbox/core/SandboxServer.h"

#include "platform/foundation/MainQueue.h"
#include "sandbox/Routes.h"
#include "sandbox/core/HttpConnection.h"
#include "sandbox/core/HttpConnectionPool.h"
#include "sandbox/core/HttpListener.h"
#include "sandbox/core/RequestLogLine.h"

#include <QDir>
#include <QPointer>

namespace {
// Appended to a request's log line when its answer was ready but its connection was deleted or no
// longer connected.
const QString kClientGone = QStringLiteral(" (not answered: the client has gone)");
} // namespace

// options_ is moved in first, and context_, the dispatcher and the pool are built from it; the
// pool spills into "spill" under the data folder.
SandboxServer::SandboxServer(SandboxOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), context_(options_.dataDir),
      dispatcher_(context_, router_, options_.faults, options_.salt),
      connections_(new HttpConnectionPool(
          options_.http, QDir(options_.dataDir).filePath(QStringLiteral("spill")),
          [this](HttpConnection& connection, const IncomingRequest& request, const HttpAnswer* refusal) {
              handle(connection, request, refusal);
          },
          this)),
      mainListener_(new HttpListener([this](QTcpSocket* socket) { connections_->take(socket); }, this)),
      messageListener_(new HttpListener([this](QTcpSocket* socket) { connections_->take(socket); }, this))
{
    // The options count the flash slot in minutes and the context counts it in seconds, so 5
    // becomes 300.
    context_.setFlashSlotSeconds(options_.flashSlotMinutes * 60);
    context_.setStoreVersion(options_.storeVersion);
    context_.setNotifiedAppDir(options_.notifyAppDir);
    context_.setOrderStageSeconds(options_.orderStageSeconds);
    Routes::installAll(router_, context_.images());
}

SandboxServer::~SandboxServer()
{
    // Held-back answers die with the server, while their connections still exist.
    for (const Clock::TimerId id : std::as_const(heldBack_))
        MainQueue::cancel(id);
    // The connections go, and their spilled files with them, while the data folder is still held.
    delete mainListener_;
    delete messageListener_;
    // The pool is deleted after both listeners, because their callbacks hand sockets to it.
    delete connections_;
}

bool SandboxServer::start()
{
    // The lock comes before the context opens anything in the folder; a folder held by another
    // sandbox fails here, with error_ filled in by the lock.
    if (!lock_.take(options_.dataDir, &error_) || !context_.open(&error_))
        return false;
    // Files spilled by an earlier run are cleared before any connection can spill.
    if (!connections_->prepareSpillFolder()) {
        error_ = QStringLiteral("cannot empty the folder spill in %1").arg(options_.dataDir);
        return false;
    }
    // listen() returns the bound port, or 0 on failure; with options_.port 0 the system picks one,
    // and port_ records it.
    port_ = mainListener_->listen(options_.port);
    if (port_ == 0) {
        error_ = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(options_.port);
        return false;
    }
    // The origin is built from the port actually bound, so with a requested port of 0 it still
    // names the real one.
    context_.setOrigin(QStringLiteral("http://127.0.0.1:%1").arg(port_));
    // With no explicit message port, a fixed main port gives the next one (8080 gives 8081); a
    // main port of 0 lets the message port be chosen freely too.
    const quint16 wanted = options_.messagePort.value_or(options_.port == 0 ? 0 : port_ + 1);
    messagePort_ = messageListener_->listen(wanted);
    if (messagePort_ == 0) {
        error_ = QStringLiteral("cannot listen on 127.0.0.1:%1 for the order messages").arg(wanted);
        return false;
    }
    return true;
}

qint64 SandboxServer::heldInMemory() const
{
    return connections_->held();
}

void SandboxServer::handle(HttpConnection& connection, const IncomingRequest& request,
                           const HttpAnswer* refusal)
{
    // A refusal from the pool skips the dispatcher's routing, but it still yields an outcome with
    // a log line like any other request.
    Dispatcher::Outcome outcome =
        refusal ? Dispatcher::refused(request, *refusal) : dispatcher_.handle(request);
    // Nothing is logged yet: once the picture is drawn, handle() runs again for the same request,
    // and that pass logs and answers it.
    if (outcome.awaitedPicture) {
        awaitPicture(connection, request, *outcome.awaitedPicture);
        return;
    }
    logRequest(outcome.logLine);
    // The log line is written when the request is handled, not when a delayed answer goes out.
    if (outcome.delayMs > 0)
        answerLater(connection, std::move(outcome));
    else
        connection.answer(outcome.answer);
}

void SandboxServer::awaitPicture(HttpConnection& connection, const IncomingRequest& request,
                                 const QString& name)
{
    // A picture's answer does not depend on a body, which is not kept while the picture is drawn.
    IncomingRequest head = request;
    // The copy drops the body, so a large body is not held in memory during the wait.
    head.body.clear();
    // If the connection was deleted before drawing finished, the request is dispatched again only
    // for its log line.
    context_.images().draw(name, this, [this, request = head, held = QPointer<HttpConnection>(&connection)] {
        if (held)
            handle(*held, request, nullptr);
        else
            logRequest(dispatcher_.handle(request).logLine + kClientGone);
    });
}

void SandboxServer::answerLater(HttpConnection& connection, Dispatcher::Outcome outcome)
{
    // The client may have timed out and gone: the answer is written only while its connection lives.
    auto id = std::make_shared<Clock::TimerId>(0);
    *id = MainQueue::after(
        outcome.delayMs, this,
        [this, id, held = QPointer<HttpConnection>(&connection), outcome = std::move(outcome)] {
            // The id sits in a shared pointer because it is known only once after() returns; the
            // firing callback reads it to remove itself, so heldBack_ keeps only pending timers
            // for the destructor to cancel.
            heldBack_.remove(*id);
            // A deleted connection leaves the QPointer null; a live but disconnected one also gets
            // only the log line.
            if (held && held->isConnected())
                held->answer(outcome.answer);
            else
                logRequest(outcome.logLine + kClientGone);
        });
    // Recorded so that the destructor can cancel the timer if the server goes first.
    heldBack_.insert(*id);
}

void SandboxServer::logRequest(const QString& line)
{
    // Every line, including those ending in kClientGone, goes out only through
    // RequestLogLine::cleaned().
    Q_EMIT requestLogged(RequestLogLine::cleaned(line));
}

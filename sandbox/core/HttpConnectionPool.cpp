/*
 * Keeps the set of open connections that the sweep timer walks and that memory load is reported
 * from. take() refuses a socket past the connection limit, or wraps it in a connection sharing the
 * pool's budget, turns and handler. A connection leaves the set only when destroyed, which stops
 * the timer once none are left. Each change to the set, and each sweep, reports the load to the
 * give-back.
 */
#include "sandbox/core/HttpConnectionPool.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/HttpMemoryBudget.h"
#include "sandbox/core/SpillFolder.h"

#include <QTcpSocket>

HttpConnectionPool::HttpConnectionPool(const HttpLimits& limits, const QString& spillFolder,
                                       HttpConnection::Handler handler, QObject* parent)
    : QObject(parent), limits_(limits), handler_(std::move(handler)),
      budget_(std::make_shared<HttpMemoryBudget>(
          limits.mostHeld, std::make_shared<SpillFolder>(spillFolder, limits.mostSpilled)))
{
}

bool HttpConnectionPool::prepareSpillFolder() const
{
    return budget_->spillFolder()->prepare();
}

qint64 HttpConnectionPool::held() const
{
    return budget_->total();
}

void HttpConnectionPool::take(QTcpSocket* socket)
{
    if (open_.size() >= limits_.mostConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    auto* connection = new HttpConnection(socket, limits_, budget_, turns_, handler_);
    open_.insert(connection);
    connect(connection, &QObject::destroyed, this, [this, connection] { forget(connection); });
    noteLoad();
    if (!sweeper_.isActive())
        sweeper_.start(kSweepMs, [this] { sweep(); });
}

void HttpConnectionPool::forget(HttpConnection* connection)
{
    open_.remove(connection);
    if (open_.isEmpty())
        sweeper_.stop();
    noteLoad();
}

void HttpConnectionPool::sweep()
{
    const qint64 now = Clock::current().nowMs();
    // Expiring may close a connection, which leaves the set later, when it is deleted.
    for (HttpConnection* connection : std::as_const(open_))
        connection->expireAt(now);
    noteLoad();
}

void HttpConnectionPool::noteLoad()
{
    // For example, 10 connections with 1 MiB counted in the budget note 10 × 65536 + 1048576 =
    // 1703936 bytes.
    giveBack_.note(open_.size() * kConnectionCost + budget_->total());
}

#pragma once

#include "platform/foundation/RepeatingTimer.h"
#include "sandbox/core/HttpConnection.h"
#include "sandbox/core/HttpLimits.h"

#include <QObject>
#include <QSet>
#include <memory>

class HttpMemoryBudget;
class QTcpSocket;

// The sandbox's open connections on all its ports: no more than the limit at once, none kept past
// its deadline, and together holding no more memory than their budget. One coarse timer sweeps them
// all while any are open, so that a connection's progress costs it a stored time and no timer of its
// own.
class HttpConnectionPool : public QObject
{
public:
    // How often deadlines are checked: a connection outlives its deadline by up to this.
    static constexpr qint64 kSweepMs = 1000;

    HttpConnectionPool(const HttpLimits& limits, HttpConnection::Handler handler, QObject* parent = nullptr);

    // Takes a new client's socket, or closes it at once when the pool is full.
    void take(QTcpSocket* socket);

private:
    void forget(HttpConnection* connection);
    void sweep();

    HttpLimits limits_;
    HttpConnection::Handler handler_;
    std::shared_ptr<HttpMemoryBudget> budget_;
    QSet<HttpConnection*> open_;
    RepeatingTimer sweeper_;
};

#pragma once

#include "platform/foundation/RepeatingTimer.h"
#include "sandbox/core/HttpConnection.h"
#include "sandbox/core/HttpLimits.h"
#include "sandbox/core/HttpTurns.h"
#include "sandbox/core/MemoryGiveBack.h"

#include <QObject>
#include <QSet>
#include <memory>

class HttpMemoryBudget;
class QTcpSocket;

// The sandbox's open connections on all its ports: no more than the limit at once, served in turn,
// none kept past its deadline, together holding no more memory than their budget and no more on disk
// than the spill folder's bound, and handing back what a flood of them took once it has gone. One coarse
// timer sweeps them all while any are open, so that a connection's progress costs it a stored time and no
// timer of its own.
class HttpConnectionPool : public QObject
{
public:
    // How often deadlines are checked: a connection outlives its deadline by up to this.
    static constexpr qint64 kSweepMs = 1000;
    // What an open connection costs beside the budget, about: its socket, the bytes the socket takes
    // in ahead, a head line under way.
    static constexpr qint64 kConnectionCost = 64 * 1024;

    // What does not fit in the budget waits in files of the spill folder.
    HttpConnectionPool(const HttpLimits& limits, const QString& spillFolder, HttpConnection::Handler handler,
                       QObject* parent = nullptr);

    // Empties the spill folder of what a sandbox stopped midway left and makes it the user's alone;
    // false when it cannot be made.
    bool prepareSpillFolder() const;
    // Takes a new client's socket, or closes it at once when the pool is full.
    void take(QTcpSocket* socket);
    // What the connections hold in memory as the budget counts it.
    qint64 held() const;

private:
    void forget(HttpConnection* connection);
    void sweep();
    void noteLoad();

    HttpLimits limits_;
    HttpConnection::Handler handler_;
    std::shared_ptr<HttpMemoryBudget> budget_;
    HttpTurns turns_;
    QSet<HttpConnection*> open_;
    RepeatingTimer sweeper_;
    MemoryGiveBack giveBack_;
};

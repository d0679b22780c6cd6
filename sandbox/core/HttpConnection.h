#pragma once

#include "sandbox/core/HttpAnswer.h"
#include "sandbox/core/HttpLimits.h"
#include "sandbox/core/HttpOutput.h"
#include "sandbox/core/HttpRequestReader.h"

#include <QObject>
#include <functional>
#include <memory>

class HttpMemoryBudget;
class HttpTurns;
class QSocketNotifier;
class QTcpSocket;

// One client's connection: reads its requests one after another and sends each answer before it
// reads on, so answers keep the order of their requests. It reads in turn with the other connections:
// a step per turn, a request or a piece of a body, so a client that sends requests back to back gets
// no more than one answered per turn. It takes from the socket no more than the request under way
// needs, and the socket holds little more, so a client that sends more than the service reads waits
// in the network's own buffers, not in this process. An answer goes straight to the socket as the
// network takes it, a file from disk; the socket holds a small share of answers the client has not
// read, and a client that leaves its answer unread gets no next one until it reads. What is left of an
// answer in memory is counted in the budget all connections share, or moved to disk when the budget
// has no room for it. A refused request gets its answer, and the rest of what the client sends is
// dropped unread until the connection closes. Every phase in which the client is awaited has a
// deadline, which whoever holds the connection checks with expireAt().
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Given each request read whole, or refused for its body (then with its refusal).
    using Handler = std::function<void(HttpConnection&, const IncomingRequest&, const HttpAnswer* refusal)>;

    // What the socket takes in of what the client sends ahead.
    static constexpr qsizetype kReadBufferSize = 16 * 1024;
    // What the system holds of answers the client has not read (it doubles this for its books): a
    // page or a picture goes in one piece, and a client that never reads stops costing answers soon.
    static constexpr int kSendBufferSize = 64 * 1024;
    // How long a refused client may go on sending before the connection is cut.
    static constexpr qint64 kDrainMs = 1000;

    // Becomes the socket's child, and goes with it when the client disconnects; it reads in the
    // turns given.
    HttpConnection(QTcpSocket* socket, const HttpLimits& limits, std::shared_ptr<HttpMemoryBudget> budget,
                   HttpTurns& turns, Handler handler);
    ~HttpConnection() override;

    // The answer to the request last handed out.
    void answer(const HttpAnswer& answer);
    bool isConnected() const;
    // Past the deadline, cuts the connection; a request under way is first refused with 408.
    void expireAt(qint64 nowMs);
    // Its step in a turn: reads on as far as the end of a request, or a piece of its body.
    void takeTurn();

private:
    enum class Phase {
        // A new connection: its first request's head is due within the head's time from the opening.
        Opening,
        // Kept alive between requests, for the idle time; a request's first byte starts its head's time.
        Idle,
        // A head or a body under way.
        Reading,
        // The sandbox holds the request; no deadline.
        Answering,
        // The last answer is given; what still comes is dropped.
        Closing,
    };

    void readable();
    bool canRead() const;
    void askTurn();
    void readStep();
    void readBody();
    void noteBegun();
    void handOut(const HttpAnswer* refusal);
    void refuse(const HttpAnswer& refusal);
    void send(const HttpAnswer& answer, const char* connection);
    bool sendOn();
    void keepWithinBudget();
    void watchWritable(bool watch);
    void close(qint64 forMs);
    void forgetRequest();
    void discardInput();
    void enter(Phase phase, qint64 forMs);
    // A phase in which the sandbox holds the client up, without a deadline.
    void hold(Phase phase);

    QTcpSocket* socket_;
    HttpLimits limits_;
    std::shared_ptr<HttpMemoryBudget> budget_;
    HttpTurns& turns_;
    HttpRequestReader reader_;
    Handler handler_;
    HttpOutput output_;
    // Made when an answer first waits for the socket to take more.
    QSocketNotifier* writable_ = nullptr;
    Phase phase_ = Phase::Opening;
    qint64 deadlineMs_ = 0;
    // What of its answers this connection holds in memory, as the budget counts it.
    qint64 held_ = 0;
    bool closeAfterAnswer_ = false;
    bool disconnectWhenSent_ = false;
};

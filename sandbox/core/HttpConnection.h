#pragma once

#include "sandbox/core/HttpAnswer.h"
#include "sandbox/core/HttpLimits.h"
#include "sandbox/core/HttpRequestReader.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class HttpMemoryBudget;
class QTcpSocket;

// One client's connection: reads its requests one after another and writes each answer before it
// reads on, so answers keep the order of their requests. It takes from the socket no more than the
// request under way needs, and the socket holds little more, so a client that sends more than the
// service reads waits in the network's own buffers, not in this process; one that does not read its
// answers gets no more until it reads; and what the budget shared by all connections has no room for
// (a large body, a next request behind unsent answers) waits until it has. A refused request gets its
// answer, and the rest of what the client sends is dropped unread until the connection closes. Every
// phase in which the client is awaited has a deadline, which whoever holds the connection checks with
// expireAt().
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Given each request read whole, or refused for its body (then with its refusal).
    using Handler = std::function<void(HttpConnection&, const IncomingRequest&, const HttpAnswer* refusal)>;

    // What the socket takes in of what the client sends ahead.
    static constexpr qsizetype kReadBufferSize = 16 * 1024;
    // How much of its answers a client may leave unread before its next request waits.
    static constexpr qint64 kMostUnsent = 256 * 1024;
    // How long a refused client may go on sending before the connection is cut.
    static constexpr qint64 kDrainMs = 1000;

    // Becomes the socket's child, and goes with it when the client disconnects.
    HttpConnection(QTcpSocket* socket, const HttpLimits& limits, std::shared_ptr<HttpMemoryBudget> budget,
                   Handler handler);
    ~HttpConnection() override;

    // The answer to the request last handed out.
    void answer(const HttpAnswer& answer);
    bool isConnected() const;
    // Past the deadline, cuts the connection; a request under way is first refused with 408.
    void expireAt(qint64 nowMs);

private:
    enum class Phase {
        // A new connection: its first request's head is due within the head's time from the opening.
        Opening,
        // Kept alive between requests, for the idle time; a request's first byte starts its head's time.
        Idle,
        // A head or an admitted body under way.
        Reading,
        // The head is in; its body waits for room in the budget, within the body's time.
        Admitting,
        // The sandbox holds the request; no deadline.
        Answering,
        // The last answer is written; what still comes is dropped.
        Closing,
    };

    void readOn();
    bool mayRead();
    void stopAwaiting();
    // What the budget must have room for before the connection reads on, if anything.
    std::optional<qint64> roomNeeded() const;
    void admitBody();
    void noteHeld();
    void noteBegun();
    void handOut(const HttpAnswer* refusal);
    void refuse(const HttpAnswer& refusal);
    void close(qint64 forMs);
    void forgetRequest();
    void discardInput();
    void enter(Phase phase, qint64 forMs);
    // A phase in which the sandbox holds the client up, without a deadline.
    void hold(Phase phase);

    QTcpSocket* socket_;
    HttpLimits limits_;
    HttpRequestReader reader_;
    std::shared_ptr<HttpMemoryBudget> budget_;
    Handler handler_;
    Phase phase_ = Phase::Opening;
    qint64 deadlineMs_ = 0;
    // What this connection holds as the budget counts it: the request under way, its admitted body
    // whole, and unsent answers.
    qint64 held_ = 0;
    qint64 admittedBody_ = 0;
    bool awaitingRoom_ = false;
    bool closeAfterAnswer_ = false;
};

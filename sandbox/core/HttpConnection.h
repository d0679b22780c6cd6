#pragma once

#include "sandbox/core/HttpAnswer.h"
#include "sandbox/core/HttpLimits.h"
#include "sandbox/core/HttpRequestReader.h"

#include <QObject>
#include <functional>

class QTcpSocket;

// One client's connection: reads its requests one after another and writes each answer before it
// reads on, so answers keep the order of their requests. Only a small read buffer is taken from the
// socket at a time, so a client that sends more than the service reads waits in the network's own
// buffers, not in this process; and one that does not read its answers gets no more until it reads.
// A refused request gets its answer, and the rest of what the client
// sends is dropped unread until the connection closes. Every phase but the answer's own has a
// deadline, which whoever holds the connection checks with expireAt().
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Given each request read whole, or refused for its body (then with its refusal).
    using Handler = std::function<void(HttpConnection&, const IncomingRequest&, const HttpAnswer* refusal)>;

    static constexpr qsizetype kReadBufferSize = 64 * 1024;
    // How much of its answers a client may leave unread before its next request waits.
    static constexpr qint64 kMostUnsent = 256 * 1024;
    // How long a refused client may go on sending before the connection is cut.
    static constexpr qint64 kDrainMs = 1000;

    // Becomes the socket's child, and goes with it when the client disconnects.
    HttpConnection(QTcpSocket* socket, const HttpLimits& limits, Handler handler);

    // The answer to the request last handed out.
    void answer(const HttpAnswer& answer);
    bool isConnected() const;
    // Past the deadline, cuts the connection; a request under way is first refused with 408.
    void expireAt(qint64 nowMs);

private:
    enum class Phase {
        // For a request's first byte: on a new connection within the head's time, then the idle time.
        Waiting,
        Reading,
        // The sandbox holds the request; no deadline.
        Answering,
        // The last answer is written; what still comes is dropped.
        Closing,
    };

    void readOn();
    void noteProgress(HttpRequestReader::State before, HttpRequestReader::State after);
    void handOut(const HttpAnswer* refusal);
    void refuse(const HttpAnswer& refusal);
    void discardInput();
    void enter(Phase phase, qint64 forMs);

    QTcpSocket* socket_;
    HttpLimits limits_;
    HttpRequestReader reader_;
    Handler handler_;
    QByteArray buffer_;
    Phase phase_ = Phase::Waiting;
    qint64 deadlineMs_ = 0;
    bool closeAfterAnswer_ = false;
    bool continueSent_ = false;
};

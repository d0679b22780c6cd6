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
// buffers, not in this process. A refused request gets its answer, and the rest of what the client
// sends is dropped unread until the connection closes.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Given each request read whole, or refused for its body (then with its refusal).
    using Handler = std::function<void(HttpConnection&, const IncomingRequest&, const HttpAnswer* refusal)>;

    static constexpr qsizetype kReadBufferSize = 64 * 1024;
    // How long a refused client may go on sending before the connection is cut.
    static constexpr qint64 kDrainMs = 1000;

    // Becomes the socket's child, and goes with it when the client disconnects.
    HttpConnection(QTcpSocket* socket, const HttpLimits& limits, Handler handler);

    // The answer to the request last handed out.
    void answer(const HttpAnswer& answer);
    bool isConnected() const;

private:
    enum class Phase {
        Reading,
        // The sandbox holds the request.
        Answering,
        // The last answer is written; what still comes is dropped.
        Closing,
    };

    void readOn();
    void handOut(const HttpAnswer* refusal);
    void refuse(const HttpAnswer& refusal);
    void discardInput();

    QTcpSocket* socket_;
    HttpRequestReader reader_;
    Handler handler_;
    QByteArray buffer_;
    Phase phase_ = Phase::Reading;
    bool closeAfterAnswer_ = false;
    bool continueSent_ = false;
};

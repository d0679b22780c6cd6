#include "sandbox/core/HttpConnection.h"

#include "platform/foundation/Clock.h"
#include "sandbox/core/HttpMemoryBudget.h"
#include "sandbox/core/HttpTurns.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <limits>
#include <sys/socket.h>
#include <utility>

namespace {
constexpr qint64 kNoDeadline = std::numeric_limits<qint64>::max();

qint64 nowMs()
{
    return Clock::current().nowMs();
}
} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, const HttpLimits& limits,
                               std::shared_ptr<HttpMemoryBudget> budget, HttpTurns& turns, Handler handler)
    : QObject(socket), socket_(socket), limits_(limits), budget_(std::move(budget)), turns_(turns),
      reader_(limits, budget_), handler_(std::move(handler))
{
    socket_->setReadBufferSize(kReadBufferSize);
    const int sendBuffer = kSendBufferSize;
    ::setsockopt(int(socket_->socketDescriptor()), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::readable);
    connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
    // The socket's descriptor may be closed by the time this is said, and must not be watched after.
    connect(socket_, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state != QAbstractSocket::ConnectedState)
            watchWritable(false);
    });
    connect(socket_, &QTcpSocket::aboutToClose, this, [this] { watchWritable(false); });
    enter(Phase::Opening, limits_.headMs);
}

HttpConnection::~HttpConnection()
{
    turns_.forget(this);
    budget_->change(-held_);
}

bool HttpConnection::isConnected() const
{
    return socket_->state() == QAbstractSocket::ConnectedState;
}

void HttpConnection::expireAt(qint64 nowMs)
{
    if (nowMs < deadlineMs_)
        return;
    if (phase_ == Phase::Reading)
        refuse(HttpAnswer::refusal(408));
    else
        socket_->abort();
}

void HttpConnection::readable()
{
    if (phase_ == Phase::Closing)
        discardInput();
    else if (canRead() && socket_->bytesAvailable() > 0)
        turns_.offer(this);
}

// A client that does not take its answer gets no next one until it does.
bool HttpConnection::canRead() const
{
    return phase_ != Phase::Answering && phase_ != Phase::Closing && output_.isEmpty();
}

void HttpConnection::askTurn()
{
    if (canRead() && socket_->bytesAvailable() > 0)
        turns_.queue(this);
}

void HttpConnection::takeTurn()
{
    if (canRead())
        readStep();
    askTurn();
}

void HttpConnection::readStep()
{
    const HttpRequestReader::State before = reader_.state();
    const HttpRequestReader::State after = reader_.read(*socket_);
    noteBegun();
    switch (after) {
    case HttpRequestReader::State::Done:
        handOut(nullptr);
        return;
    case HttpRequestReader::State::TooLarge:
    case HttpRequestReader::State::NoRoom: {
        const HttpAnswer refusal = HttpAnswer::refusal(HttpRequestReader::refusalStatus(after));
        handOut(&refusal);
        return;
    }
    case HttpRequestReader::State::Bad:
    case HttpRequestReader::State::HeadTooLarge:
    case HttpRequestReader::State::UnknownCoding:
    case HttpRequestReader::State::Unkept:
        refuse(HttpAnswer::refusal(HttpRequestReader::refusalStatus(after)));
        return;
    case HttpRequestReader::State::Body:
    case HttpRequestReader::State::Chunked:
        if (before == HttpRequestReader::State::Head)
            readBody();
        return;
    case HttpRequestReader::State::Head:
        return;
    }
}

// The body is due within its own time from the end of the head; what has come of it is read in the
// step that read the head.
void HttpConnection::readBody()
{
    enter(Phase::Reading, limits_.bodyMs);
    if (reader_.expectsContinue()) {
        output_.append("HTTP/1.1 100 Continue\r\n\r\n");
        if (!sendOn())
            return;
    }
    readStep();
}

// The head's time runs from a request's first byte, or from the opening for a new connection.
void HttpConnection::noteBegun()
{
    if (phase_ == Phase::Opening && reader_.hasBegun())
        phase_ = Phase::Reading;
    if (phase_ == Phase::Idle && reader_.hasBegun())
        enter(Phase::Reading, limits_.headMs);
}

void HttpConnection::handOut(const HttpAnswer* refusal)
{
    hold(Phase::Answering);
    closeAfterAnswer_ = refusal != nullptr;
    IncomingRequest request = reader_.request();
    if (!refusal)
        request.body = reader_.body().bytes();
    handler_(*this, request, refusal);
}

void HttpConnection::answer(const HttpAnswer& answer)
{
    if (phase_ != Phase::Answering)
        return;
    if (closeAfterAnswer_) {
        refuse(answer);
        return;
    }
    if (!reader_.keepsAlive()) {
        disconnectWhenSent_ = true;
        send(answer, "close");
        // A client that never reads its answer would keep the connection closing.
        close(limits_.idleMs);
        return;
    }
    // An HTTP/1.0 client closes unless told that the connection stays.
    send(answer, reader_.isHttp10() ? "keep-alive" : nullptr);
    forgetRequest();
    enter(Phase::Idle, limits_.idleMs);
    // The next request may already wait in the socket; it has its step in the next turn.
    askTurn();
}

void HttpConnection::refuse(const HttpAnswer& refusal)
{
    send(refusal, "close");
    // Closing with unread input would reset the connection before the client reads the refusal:
    // what it still sends is dropped as it comes, for a while.
    discardInput();
    close(kDrainMs);
}

void HttpConnection::send(const HttpAnswer& answer, const char* connection)
{
    if (answer.bodyFile.isEmpty()) {
        output_.append(answer.head(answer.body.size(), connection));
        output_.append(answer.body);
    } else {
        const qint64 length = QFileInfo(answer.bodyFile).size();
        output_.append(answer.head(length, connection));
        output_.appendFile(answer.bodyFile, length);
    }
    sendOn();
}

// Sends what the socket takes now, and watches for room for the rest; true once all is sent.
bool HttpConnection::sendOn()
{
    const HttpOutput::Result result =
        isConnected() ? output_.sendTo(int(socket_->socketDescriptor())) : HttpOutput::Result::Failed;
    keepWithinBudget();
    if (result == HttpOutput::Result::Failed) {
        socket_->abort();
        return false;
    }
    watchWritable(result == HttpOutput::Result::Waiting);
    if (result == HttpOutput::Result::Sent && disconnectWhenSent_)
        socket_->disconnectFromHost();
    return result == HttpOutput::Result::Sent;
}

// What is left in memory stays there only while the budget has room for it.
void HttpConnection::keepWithinBudget()
{
    if (output_.held() > held_ && !budget_->fits(output_.held() - held_) &&
        !output_.spill(budget_->spillFolder()))
        socket_->abort();
    budget_->change(output_.held() - std::exchange(held_, output_.held()));
}

void HttpConnection::watchWritable(bool watch)
{
    if (watch && !writable_ && isConnected()) {
        writable_ = new QSocketNotifier(socket_->socketDescriptor(), QSocketNotifier::Write, this);
        connect(writable_, &QSocketNotifier::activated, this, [this] {
            if (sendOn())
                askTurn();
        });
    }
    if (writable_)
        writable_->setEnabled(watch && isConnected());
}

// The last answer is given: the request under way is let go.
void HttpConnection::close(qint64 forMs)
{
    forgetRequest();
    enter(Phase::Closing, forMs);
}

void HttpConnection::forgetRequest()
{
    reader_.reset();
}

void HttpConnection::discardInput()
{
    socket_->skip(socket_->bytesAvailable());
}

void HttpConnection::enter(Phase phase, qint64 forMs)
{
    phase_ = phase;
    deadlineMs_ = nowMs() + forMs;
}

void HttpConnection::hold(Phase phase)
{
    phase_ = phase;
    deadlineMs_ = kNoDeadline;
}

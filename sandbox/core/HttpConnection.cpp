#include "sandbox/core/HttpConnection.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/MainQueue.h"
#include "sandbox/core/HttpMemoryBudget.h"

#include <QTcpSocket>
#include <algorithm>
#include <limits>
#include <utility>

namespace {
constexpr qint64 kNoDeadline = std::numeric_limits<qint64>::max();

// The head and the body in one piece, so that the answer is copied once on its way out.
QByteArray bytesOf(const HttpAnswer& answer, const char* connection)
{
    constexpr qsizetype kHeadRoom = 256;
    QByteArray bytes;
    bytes.reserve(kHeadRoom + answer.body.size());
    bytes += "HTTP/1.1 ";
    bytes += QByteArray::number(answer.status);
    bytes += ' ';
    bytes += HttpAnswer::reasonOf(answer.status);
    bytes += "\r\nContent-Type: ";
    bytes += answer.contentType;
    bytes += "\r\nContent-Length: ";
    bytes += QByteArray::number(answer.body.size());
    bytes += "\r\n";
    for (const auto& [name, value] : answer.headers) {
        bytes += name;
        bytes += ": ";
        bytes += value;
        bytes += "\r\n";
    }
    if (connection) {
        bytes += "Connection: ";
        bytes += connection;
        bytes += "\r\n";
    }
    bytes += "\r\n";
    bytes += answer.body;
    return bytes;
}

qint64 nowMs()
{
    return Clock::current().nowMs();
}
} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, const HttpLimits& limits,
                               std::shared_ptr<HttpMemoryBudget> budget, Handler handler)
    : QObject(socket), socket_(socket), limits_(limits), reader_(limits), budget_(std::move(budget)),
      handler_(std::move(handler))
{
    socket_->setReadBufferSize(kReadBufferSize);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::readOn);
    connect(socket_, &QTcpSocket::bytesWritten, this, &HttpConnection::readOn);
    connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
    enter(Phase::Opening, limits_.headMs);
}

HttpConnection::~HttpConnection()
{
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
    if (phase_ == Phase::Reading || phase_ == Phase::Admitting)
        refuse(HttpAnswer::refusal(408));
    else
        socket_->abort();
}

void HttpConnection::readOn()
{
    noteHeld();
    if (phase_ == Phase::Closing) {
        discardInput();
        return;
    }
    if (!mayRead())
        return;
    const HttpRequestReader::State before = reader_.state();
    const HttpRequestReader::State after = reader_.read(*socket_);
    noteHeld();
    noteBegun();
    switch (after) {
    case HttpRequestReader::State::Done:
        handOut(nullptr);
        return;
    case HttpRequestReader::State::TooLarge: {
        const HttpAnswer refusal = HttpAnswer::refusal(413);
        handOut(&refusal);
        return;
    }
    case HttpRequestReader::State::Bad:
    case HttpRequestReader::State::HeadTooLarge:
    case HttpRequestReader::State::UnknownCoding:
        refuse(HttpAnswer::refusal(HttpRequestReader::refusalStatus(after)));
        return;
    case HttpRequestReader::State::Body:
    case HttpRequestReader::State::Chunked:
        if (before == HttpRequestReader::State::Head) {
            enter(Phase::Admitting, limits_.bodyMs);
            readOn();
        }
        return;
    case HttpRequestReader::State::Head:
        return;
    }
}

bool HttpConnection::mayRead()
{
    // A client that does not take its answers gets no more of them until it does.
    if (phase_ == Phase::Answering || socket_->bytesToWrite() > kMostUnsent)
        return false;
    const std::optional<qint64> room = roomNeeded();
    if (!room) {
        stopAwaiting();
    } else if (awaitingRoom_) {
        // Its turn comes from the budget, in the order of those that wait.
        return false;
    } else if (!budget_->fits(*room)) {
        awaitingRoom_ = true;
        budget_->awaitRoom(this, *room, [this] {
            awaitingRoom_ = false;
            readOn();
        });
        return false;
    }
    if (phase_ == Phase::Admitting)
        admitBody();
    return true;
}

void HttpConnection::stopAwaiting()
{
    if (std::exchange(awaitingRoom_, false))
        budget_->withdraw(this);
}

std::optional<qint64> HttpConnection::roomNeeded() const
{
    if (phase_ == Phase::Admitting) {
        const qint64 body = reader_.bodyRoom();
        return body < HttpMemoryBudget::kOwnShare ? std::nullopt : std::optional(body);
    }
    // The next request waits while the total is over, if answers beyond the share are still unsent.
    const bool between = phase_ == Phase::Opening || phase_ == Phase::Idle;
    return between && socket_->bytesToWrite() >= HttpMemoryBudget::kOwnShare ? std::optional<qint64>(0)
                                                                             : std::nullopt;
}

// The body counts whole from here, so that it is never held up halfway.
void HttpConnection::admitBody()
{
    admittedBody_ = reader_.bodyRoom();
    phase_ = Phase::Reading;
    noteHeld();
    if (reader_.expectsContinue())
        socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
}

void HttpConnection::noteHeld()
{
    const qint64 body = reader_.request().body.size();
    const qint64 held = reader_.held() + std::max<qint64>(admittedBody_ - body, 0) + socket_->bytesToWrite();
    if (held != held_)
        budget_->change(held - std::exchange(held_, held));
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
    handler_(*this, reader_.request(), refusal);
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
        socket_->write(bytesOf(answer, "close"));
        socket_->disconnectFromHost();
        // A client that never reads its answer would keep the connection closing.
        close(limits_.idleMs);
        return;
    }
    // An HTTP/1.0 client closes unless told that the connection stays.
    socket_->write(bytesOf(answer, reader_.isHttp10() ? "keep-alive" : nullptr));
    forgetRequest();
    enter(Phase::Idle, limits_.idleMs);
    // The next request may already wait in the socket.
    if (socket_->bytesAvailable() > 0)
        MainQueue::async(this, [this] { readOn(); });
}

void HttpConnection::refuse(const HttpAnswer& refusal)
{
    socket_->write(bytesOf(refusal, "close"));
    // Closing with unread input would reset the connection before the client reads the refusal:
    // what it still sends is dropped as it comes, for a while.
    discardInput();
    close(kDrainMs);
}

// The last answer is written: the request under way is let go.
void HttpConnection::close(qint64 forMs)
{
    stopAwaiting();
    forgetRequest();
    enter(Phase::Closing, forMs);
}

void HttpConnection::forgetRequest()
{
    reader_.reset();
    admittedBody_ = 0;
    noteHeld();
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

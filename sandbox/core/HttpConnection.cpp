#include "sandbox/core/HttpConnection.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/MainQueue.h"

#include <QTcpSocket>
#include <limits>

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

HttpConnection::HttpConnection(QTcpSocket* socket, const HttpLimits& limits, Handler handler)
    : QObject(socket), socket_(socket), limits_(limits), reader_(limits), handler_(std::move(handler))
{
    socket_->setReadBufferSize(kReadBufferSize);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::readOn);
    connect(socket_, &QTcpSocket::bytesWritten, this, &HttpConnection::readOn);
    connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
    enter(Phase::Waiting, limits_.headMs);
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

void HttpConnection::readOn()
{
    if (phase_ == Phase::Closing) {
        discardInput();
        return;
    }
    // A client that does not take its answers gets no more of them until it does.
    if (phase_ == Phase::Answering || socket_->bytesToWrite() > kMostUnsent)
        return;
    buffer_ += socket_->readAll();
    const HttpRequestReader::State before = reader_.state();
    const HttpRequestReader::State after = reader_.read(buffer_);
    // Read bytes leave the front of the buffer, not its memory: a connection that waits holds none.
    if (buffer_.isEmpty())
        buffer_.clear();
    noteProgress(before, after);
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
        if (reader_.expectsContinue() && !continueSent_) {
            continueSent_ = true;
            socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        return;
    case HttpRequestReader::State::Head:
        return;
    }
}

void HttpConnection::noteProgress(HttpRequestReader::State before, HttpRequestReader::State after)
{
    // The head's time runs from a request's first byte, or from the opening for a new connection.
    if (phase_ == Phase::Waiting && reader_.hasBegun()) {
        phase_ = Phase::Reading;
        deadlineMs_ = std::min(deadlineMs_, nowMs() + limits_.headMs);
    }
    const bool bodyFollows =
        after == HttpRequestReader::State::Body || after == HttpRequestReader::State::Chunked;
    if (before == HttpRequestReader::State::Head && bodyFollows)
        deadlineMs_ = nowMs() + limits_.bodyMs;
}

void HttpConnection::handOut(const HttpAnswer* refusal)
{
    phase_ = Phase::Answering;
    deadlineMs_ = kNoDeadline;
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
        enter(Phase::Closing, limits_.idleMs);
        return;
    }
    // An HTTP/1.0 client closes unless told that the connection stays.
    socket_->write(bytesOf(answer, reader_.isHttp10() ? "keep-alive" : nullptr));
    reader_.reset();
    continueSent_ = false;
    enter(Phase::Waiting, limits_.idleMs);
    // The next request may already be buffered, here or in the socket.
    if (!buffer_.isEmpty() || socket_->bytesAvailable() > 0)
        MainQueue::async(this, [this] { readOn(); });
}

void HttpConnection::refuse(const HttpAnswer& refusal)
{
    socket_->write(bytesOf(refusal, "close"));
    // Closing with unread input would reset the connection before the client reads the refusal:
    // what it still sends is dropped as it comes, for a while.
    buffer_.clear();
    discardInput();
    enter(Phase::Closing, kDrainMs);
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

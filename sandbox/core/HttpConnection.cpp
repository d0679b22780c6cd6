#include "sandbox/core/HttpConnection.h"

#include "platform/foundation/MainQueue.h"

#include <QTcpSocket>

namespace {
const char* reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// The head and the body in one piece, so that the answer is copied once on its way out.
QByteArray bytesOf(const HttpAnswer& answer, bool keepOpen)
{
    constexpr qsizetype kHeadRoom = 256;
    QByteArray bytes;
    bytes.reserve(kHeadRoom + answer.body.size());
    bytes += "HTTP/1.1 ";
    bytes += QByteArray::number(answer.status);
    bytes += ' ';
    bytes += reasonOf(answer.status);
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
    if (!keepOpen)
        bytes += "Connection: close\r\n";
    bytes += "\r\n";
    bytes += answer.body;
    return bytes;
}

HttpAnswer badRequest()
{
    return HttpAnswer::html(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>400"
                                           "</title></head><body><h1>400 Bad Request</h1></body></html>"),
                            400);
}
} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, qsizetype largestBody, Handler handler)
    : QObject(socket), socket_(socket), reader_(largestBody, largestBody), handler_(std::move(handler))
{
    socket_->setReadBufferSize(kReadBufferSize);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::readOn);
    connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
}

bool HttpConnection::isConnected() const
{
    return socket_->state() == QAbstractSocket::ConnectedState;
}

void HttpConnection::readOn()
{
    if (closing_) {
        discardInput();
        return;
    }
    if (answering_)
        return;
    buffer_ += socket_->readAll();
    switch (reader_.read(buffer_)) {
    case HttpRequestReader::State::Done:
        handOut(nullptr);
        return;
    case HttpRequestReader::State::TooLarge: {
        const HttpAnswer refusal = HttpAnswer::tooLarge();
        handOut(&refusal);
        return;
    }
    case HttpRequestReader::State::Bad:
        closing_ = true;
        write(badRequest(), false);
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

void HttpConnection::handOut(const HttpAnswer* refusal)
{
    answering_ = true;
    closing_ = refusal != nullptr;
    handler_(*this, reader_.request(), refusal);
}

void HttpConnection::answer(const HttpAnswer& answer)
{
    if (!answering_)
        return;
    answering_ = false;
    const bool keepOpen = !closing_ && reader_.keepsAlive();
    write(answer, keepOpen);
    if (!keepOpen)
        return;
    reader_.reset();
    continueSent_ = false;
    // The next request may already be buffered, here or in the socket.
    if (!buffer_.isEmpty() || socket_->bytesAvailable() > 0)
        MainQueue::async(this, [this] { readOn(); });
}

void HttpConnection::write(const HttpAnswer& answer, bool keepOpen)
{
    socket_->write(bytesOf(answer, keepOpen));
    if (keepOpen)
        return;
    if (!closing_) {
        socket_->disconnectFromHost();
        return;
    }
    // Closing with unread input would reset the connection before the client reads the refusal:
    // what it still sends is dropped as it comes, for a while.
    buffer_.clear();
    discardInput();
    MainQueue::after(kDrainMs, this, [this] { socket_->abort(); });
}

void HttpConnection::discardInput()
{
    socket_->skip(socket_->bytesAvailable());
}

#include "sandbox/core/HttpRequestReader.h"

#include <QList>
#include <algorithm>

namespace {
const QByteArray kLineEnd = "\r\n";
const QByteArray kHeadEnd = "\r\n\r\n";

bool isDecimal(const QByteArray& text)
{
    return !text.isEmpty() && text.size() <= 18 &&
           std::all_of(text.cbegin(), text.cend(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

HttpRequestReader::HttpRequestReader(qsizetype largestHead, qsizetype largestBody)
    : largestHead_(largestHead), largestBody_(largestBody)
{
}

void HttpRequestReader::reset()
{
    state_ = State::Head;
    request_ = {};
    contentLength_ = 0;
    chunked_ = false;
    expectsContinue_ = false;
    keepsAlive_ = true;
    chunkLeft_ = -1;
    inTrailers_ = false;
}

HttpRequestReader::State HttpRequestReader::read(QByteArray& buffer)
{
    if (state_ == State::Head)
        state_ = readHead(buffer);
    if (state_ == State::Body)
        state_ = readBody(buffer);
    if (state_ == State::Chunked)
        state_ = readChunked(buffer);
    return state_;
}

HttpRequestReader::State HttpRequestReader::readHead(QByteArray& buffer)
{
    // Empty lines before a request are allowed.
    while (buffer.startsWith(kLineEnd))
        buffer.remove(0, kLineEnd.size());
    const qsizetype end = buffer.indexOf(kHeadEnd);
    if (end < 0)
        return buffer.size() > largestHead_ ? State::Bad : State::Head;
    if (end > largestHead_ || !parseHead(buffer.left(end)))
        return State::Bad;
    buffer.remove(0, end + kHeadEnd.size());
    return startBody();
}

bool HttpRequestReader::parseHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> start = lines.first().trimmed().split(' ');
    if (start.size() != 3 || start.at(0).isEmpty() || !start.at(1).startsWith('/') ||
        !start.at(2).startsWith("HTTP/1."))
        return false;
    request_.method = start.at(0).toUpper();
    request_.url = QUrl::fromEncoded("http://127.0.0.1" + start.at(1), QUrl::TolerantMode);
    keepsAlive_ = start.at(2) != "HTTP/1.0";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!parseHeader(lines.at(i).trimmed()))
            return false;
    }
    // A body framed both ways is how requests are smuggled past a proxy.
    return !(chunked_ && contentLength_ > 0);
}

bool HttpRequestReader::parseHeader(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        if (!isDecimal(value))
            return false;
        contentLength_ = value.toLongLong();
    } else if (name == "transfer-encoding") {
        chunked_ = value.toLower().contains("chunked");
    } else if (name == "connection") {
        const QByteArray option = value.toLower();
        keepsAlive_ = option.contains("keep-alive") || (keepsAlive_ && !option.contains("close"));
    } else if (name == "expect") {
        expectsContinue_ = value.toLower() == "100-continue";
    } else if (name == "cookie") {
        request_.cookieHeader += (request_.cookieHeader.isEmpty() ? QByteArray() : "; ") + value;
    }
    return true;
}

HttpRequestReader::State HttpRequestReader::startBody()
{
    if (chunked_)
        return State::Chunked;
    if (contentLength_ > largestBody_)
        return State::TooLarge;
    return contentLength_ > 0 ? State::Body : State::Done;
}

HttpRequestReader::State HttpRequestReader::readBody(QByteArray& buffer)
{
    const qsizetype wanted = contentLength_ - request_.body.size();
    request_.body += buffer.left(wanted);
    buffer.remove(0, std::min(wanted, buffer.size()));
    return request_.body.size() == contentLength_ ? State::Done : State::Body;
}

HttpRequestReader::State HttpRequestReader::readChunked(QByteArray& buffer)
{
    for (;;) {
        bool complete = false;
        if (inTrailers_) {
            if (!readTrailers(buffer, &complete))
                return State::Bad;
            return complete ? State::Done : State::Chunked;
        }
        if (chunkLeft_ < 0) {
            if (!readChunkSize(buffer, &complete))
                return State::Bad;
            if (!complete)
                return State::Chunked;
            if (request_.body.size() + chunkLeft_ > largestBody_)
                return State::TooLarge;
            continue;
        }
        // The chunk's data, then its line end.
        const qsizetype take = std::min(chunkLeft_, buffer.size());
        request_.body += buffer.left(take);
        buffer.remove(0, take);
        chunkLeft_ -= take;
        if (chunkLeft_ > 0 || buffer.size() < kLineEnd.size())
            return State::Chunked;
        if (!buffer.startsWith(kLineEnd))
            return State::Bad;
        buffer.remove(0, kLineEnd.size());
        chunkLeft_ = -1;
    }
}

bool HttpRequestReader::readChunkSize(QByteArray& buffer, bool* complete)
{
    const qsizetype end = buffer.indexOf(kLineEnd);
    if (end < 0) {
        *complete = false;
        return buffer.size() <= largestHead_;
    }
    // Chunk extensions after ";" carry nothing the service uses.
    const QByteArray size = buffer.left(end).split(';').first().trimmed();
    bool ok = false;
    const qlonglong length = size.toLongLong(&ok, 16);
    if (!ok || length < 0 || size.size() > 15)
        return false;
    buffer.remove(0, end + kLineEnd.size());
    *complete = true;
    if (length == 0)
        inTrailers_ = true;
    else
        chunkLeft_ = length;
    return true;
}

bool HttpRequestReader::readTrailers(QByteArray& buffer, bool* complete)
{
    for (;;) {
        const qsizetype end = buffer.indexOf(kLineEnd);
        if (end < 0) {
            *complete = false;
            return buffer.size() <= largestHead_;
        }
        buffer.remove(0, end + kLineEnd.size());
        if (end == 0) {
            *complete = true;
            return true;
        }
    }
}

#include "sandbox/core/HttpRequestReader.h"

#include <QList>
#include <algorithm>

namespace {
bool isDecimal(const QByteArray& text)
{
    return !text.isEmpty() && text.size() <= 18 &&
           std::all_of(text.cbegin(), text.cend(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isHex(const QByteArray& text)
{
    return !text.isEmpty() && text.size() <= 15 && std::all_of(text.cbegin(), text.cend(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

// A method or a header's name: letters, digits and a few marks, never a blank.
bool isToken(const QByteArray& text)
{
    static const QByteArray marks = "!#$%&'*+-.^_`|~";
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               marks.contains(c);
    });
}

bool isHttp1(const QByteArray& version)
{
    return version.size() == 8 && version.startsWith("HTTP/1.") && version.at(7) >= '0' &&
           version.at(7) <= '9';
}

// The size before any chunk extension, which may follow blanks.
QByteArray chunkSizeOf(const QByteArray& line)
{
    const qsizetype semicolon = line.indexOf(';');
    QByteArray size = semicolon < 0 ? line : line.first(semicolon);
    while (size.endsWith(' ') || size.endsWith('\t'))
        size.chop(1);
    return size;
}
} // namespace

HttpRequestReader::HttpRequestReader(const HttpLimits& limits)
    : limits_(limits), headLeft_(limits.largestHead), framingLeft_(limits.largestHead)
{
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

HttpRequestReader::Line HttpRequestReader::takeLine(QByteArray& buffer, qsizetype& budget, QByteArray& line)
{
    const qsizetype end = buffer.indexOf('\n', scanned_);
    if (end < 0) {
        scanned_ = buffer.size();
        return buffer.size() > budget ? Line::TooLong : Line::Pending;
    }
    scanned_ = 0;
    if (end >= budget)
        return Line::TooLong;
    // A line feed or a carriage return alone would end a line here and not in a proxy before us.
    if (end == 0 || buffer.at(end - 1) != '\r')
        return Line::Malformed;
    line = buffer.first(end - 1);
    buffer.remove(0, end + 1);
    budget -= end + 1;
    return line.contains('\r') ? Line::Malformed : Line::Taken;
}

// What a line not taken whole means: wait for more, or refuse the request.
HttpRequestReader::State HttpRequestReader::untaken(Line line, State waiting, State tooLong)
{
    if (line == Line::Pending)
        return waiting;
    return line == Line::TooLong ? tooLong : State::Bad;
}

int HttpRequestReader::refusalStatus(State state)
{
    switch (state) {
    case State::HeadTooLarge:
        return 431;
    case State::UnknownCoding:
        return 501;
    default:
        return 400;
    }
}

HttpRequestReader::State HttpRequestReader::readHead(QByteArray& buffer)
{
    begun_ = begun_ || !buffer.isEmpty();
    for (;;) {
        QByteArray line;
        const Line taken = takeLine(buffer, headLeft_, line);
        if (taken != Line::Taken)
            return untaken(taken, State::Head, State::HeadTooLarge);
        const State next = request_.method.isEmpty() ? readStartLine(line) : readHeaderLine(line);
        if (next != State::Head)
            return next;
    }
}

HttpRequestReader::State HttpRequestReader::readStartLine(const QByteArray& line)
{
    // A few empty lines before a request are allowed; an endless stream of them is not a request.
    if (line.isEmpty())
        return ++blankLines_ > limits_.mostBlankLines ? State::Bad : State::Head;
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || !isToken(parts.at(0)) || !parts.at(1).startsWith('/') || !isHttp1(parts.at(2)))
        return State::Bad;
    request_.method = parts.at(0).toUpper();
    request_.url = QUrl::fromEncoded("http://127.0.0.1" + parts.at(1), QUrl::TolerantMode);
    http10_ = parts.at(2) == "HTTP/1.0";
    return State::Head;
}

HttpRequestReader::State HttpRequestReader::readHeaderLine(const QByteArray& line)
{
    if (line.isEmpty())
        return endHead();
    if (++headerLines_ > limits_.mostHeaderLines)
        return State::HeadTooLarge;
    return readHeader(line) ? State::Head : State::Bad;
}

bool HttpRequestReader::readHeader(const QByteArray& line)
{
    // Blanks before the colon or a line folded onto the one before make names that proxies read
    // otherwise.
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || !isToken(line.first(colon)))
        return false;
    const QByteArray name = line.first(colon).toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        if (lengthSeen_ || !isDecimal(value))
            return false;
        lengthSeen_ = true;
        contentLength_ = value.toLongLong();
    } else if (name == "transfer-encoding") {
        codings_ += (encoded_ ? "," : "") + value.toLower();
        encoded_ = true;
    } else if (name == "connection") {
        readConnection(value);
    } else if (name == "expect") {
        expectsContinue_ = value.toLower() == "100-continue";
    } else if (name == "cookie") {
        request_.cookieHeader += (request_.cookieHeader.isEmpty() ? QByteArray() : "; ") + value;
    }
    return true;
}

void HttpRequestReader::readConnection(const QByteArray& value)
{
    for (const QByteArray& option : value.toLower().split(',')) {
        const QByteArray trimmed = option.trimmed();
        closeAsked_ = closeAsked_ || trimmed == "close";
        keepAliveAsked_ = keepAliveAsked_ || trimmed == "keep-alive";
    }
}

HttpRequestReader::State HttpRequestReader::endHead()
{
    if (encoded_) {
        if (lengthSeen_)
            return State::Bad;
        return codings_.trimmed() == "chunked" ? State::Chunked : State::UnknownCoding;
    }
    if (contentLength_ > limits_.largestBody)
        return State::TooLarge;
    return contentLength_ > 0 ? State::Body : State::Done;
}

HttpRequestReader::State HttpRequestReader::readBody(QByteArray& buffer)
{
    const qsizetype wanted = contentLength_ - request_.body.size();
    request_.body += buffer.first(std::min(wanted, buffer.size()));
    buffer.remove(0, std::min(wanted, buffer.size()));
    return request_.body.size() == contentLength_ ? State::Done : State::Body;
}

HttpRequestReader::State HttpRequestReader::readChunked(QByteArray& buffer)
{
    for (;;) {
        const qsizetype before = buffer.size();
        const State state = inTrailers_      ? readTrailer(buffer)
                            : chunkLeft_ < 0 ? readChunkSize(buffer)
                                             : readChunkData(buffer);
        if (state != State::Chunked || buffer.size() == before)
            return state;
    }
}

HttpRequestReader::State HttpRequestReader::readChunkSize(QByteArray& buffer)
{
    QByteArray line;
    const Line taken = takeLine(buffer, framingLeft_, line);
    if (taken != Line::Taken)
        return untaken(taken, State::Chunked, State::TooLarge);
    // Extensions after ";" carry nothing the service uses.
    const QByteArray size = chunkSizeOf(line);
    if (!isHex(size))
        return State::Bad;
    const qsizetype length = size.toLongLong(nullptr, 16);
    if (request_.body.size() + length > limits_.largestBody)
        return State::TooLarge;
    inTrailers_ = length == 0;
    chunkLeft_ = length;
    return State::Chunked;
}

HttpRequestReader::State HttpRequestReader::readChunkData(QByteArray& buffer)
{
    if (chunkLeft_ > 0) {
        const qsizetype take = std::min(chunkLeft_, buffer.size());
        request_.body += buffer.first(take);
        buffer.remove(0, take);
        chunkLeft_ -= take;
        return State::Chunked;
    }
    // The chunk's line end.
    if (buffer.size() < 2)
        return State::Chunked;
    if (!buffer.startsWith("\r\n"))
        return State::Bad;
    buffer.remove(0, 2);
    chunkLeft_ = -1;
    framingLeft_ -= 2;
    return framingLeft_ < 0 ? State::TooLarge : State::Chunked;
}

HttpRequestReader::State HttpRequestReader::readTrailer(QByteArray& buffer)
{
    QByteArray line;
    const Line taken = takeLine(buffer, framingLeft_, line);
    if (taken != Line::Taken)
        return untaken(taken, State::Chunked, State::TooLarge);
    return line.isEmpty() ? State::Done : State::Chunked;
}

#include "sandbox/core/HttpRequestReader.h"

#include <QIODevice>
#include <QList>
#include <algorithm>
#include <limits>
#include <utility>

namespace {
// Past this a number saturates: any such length or size is over every limit alike.
constexpr qsizetype kHuge = std::numeric_limits<qsizetype>::max() / 16;

int digitOf(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A plain run of digits of the base, leading zeros and all, or -1.
qsizetype numberOf(const QByteArray& text, int base)
{
    if (text.isEmpty())
        return -1;
    qsizetype value = 0;
    for (const char c : text) {
        const int digit = digitOf(c, base);
        if (digit < 0)
            return -1;
        value = std::min(kHuge, value * base + digit);
    }
    return value;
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

// A tab is the one control character a line may hold, as a blank around a field's value.
bool hasControl(const QByteArray& line)
{
    return std::any_of(line.cbegin(), line.cend(), [](char c) {
        const auto byte = uchar(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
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

// A header or trailer field: a name and a colon. Blanks before the colon, or a line folded onto the
// one before, make names that proxies read otherwise.
bool isField(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    return colon > 0 && isToken(line.first(colon));
}

// Appends to the line under way what the device has of it, up to its end and to at most `most`
// bytes in all; the rest stays there.
void takeLineFrom(QIODevice& in, QByteArray& line, qsizetype most)
{
    // Lines are short as a rule: they come through a small buffer rather than room made for the most.
    char chunk[1024];
    while (line.size() < most && !line.endsWith('\n')) {
        // readLine() ends what it reads with a zero of its own.
        const qint64 got = in.readLine(chunk, std::min<qsizetype>(sizeof chunk, most - line.size() + 1));
        if (got <= 0)
            return;
        line.append(chunk, got);
    }
}
} // namespace

HttpRequestReader::HttpRequestReader(const HttpLimits& limits, std::shared_ptr<HttpMemoryBudget> budget)
    : limits_(limits), budget_(std::move(budget)), body_(budget_), headLeft_(limits.largestHead),
      framingLeft_(limits.largestHead)
{
}

HttpRequestReader::State HttpRequestReader::read(QIODevice& in)
{
    if (state_ == State::Head)
        return state_ = readHead(in);
    if (state_ == State::Body)
        state_ = readBody(in);
    if (state_ == State::Chunked)
        state_ = readChunked(in);
    return state_;
}

// A line and its end must fit in what the budget leaves.
HttpRequestReader::Line HttpRequestReader::takeLine(QIODevice& in, qsizetype& budget, QByteArray& line)
{
    takeLineFrom(in, line_, budget);
    if (!line_.endsWith('\n'))
        return line_.size() >= budget ? Line::TooLong : Line::Pending;
    budget -= line_.size();
    line = std::exchange(line_, {});
    line.chop(1);
    // A line feed or a carriage return alone would end a line here and not in a proxy before us; other
    // control characters are read otherwise by others too.
    if (!line.endsWith('\r'))
        return Line::Malformed;
    line.chop(1);
    return hasControl(line) ? Line::Malformed : Line::Taken;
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
    case State::TooLarge:
        return 413;
    case State::NoRoom:
        return 503;
    case State::HeadTooLarge:
        return 431;
    case State::UnknownCoding:
        return 501;
    case State::Unkept:
        return 500;
    default:
        return 400;
    }
}

HttpRequestReader::State HttpRequestReader::readHead(QIODevice& in)
{
    begun_ = begun_ || in.bytesAvailable() > 0;
    for (;;) {
        QByteArray line;
        const Line taken = takeLine(in, headLeft_, line);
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
    // Parts are parted by single spaces; a tab is no part of any.
    const QList<QByteArray> parts = line.split(' ');
    if (line.contains('\t') || parts.size() != 3 || !isToken(parts.at(0)) || !parts.at(1).startsWith('/') ||
        !isHttp1(parts.at(2)))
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
    if (!isField(line))
        return false;
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = line.first(colon).toLower();
    // The line holds no control character but tabs, so only blanks are trimmed.
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        contentLength_ = numberOf(value, 10);
        if (lengthSeen_ || contentLength_ < 0)
            return false;
        lengthSeen_ = true;
    } else if (name == "host") {
        ++hosts_;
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
    // Which host a request is for must not be left to guess.
    if (hosts_ > 1 || (hosts_ == 0 && !http10_))
        return State::Bad;
    if (encoded_) {
        if (lengthSeen_)
            return State::Bad;
        return codings_.trimmed() == "chunked" ? State::Chunked : State::UnknownCoding;
    }
    if (contentLength_ > limits_.largestBody)
        return State::TooLarge;
    // A body that would not find room now is refused before any of it is sent.
    if (!body_.hasRoomFor(contentLength_))
        return State::NoRoom;
    return contentLength_ > 0 ? State::Body : State::Done;
}

HttpRequestReader::State HttpRequestReader::readBody(QIODevice& in)
{
    const State kept = stateAfter(body_.takeFrom(in, contentLength_ - body_.size()), State::Body);
    return kept == State::Body && body_.size() == contentLength_ ? State::Done : kept;
}

// Reading on, or the refusal for a body that could not be kept.
HttpRequestReader::State HttpRequestReader::stateAfter(RequestBody::Taken taken, State readingOn)
{
    switch (taken) {
    case RequestBody::Taken::Kept:
        return readingOn;
    case RequestBody::Taken::NoRoom:
        return State::NoRoom;
    case RequestBody::Taken::Failed:
        return State::Unkept;
    }
    return State::Unkept;
}

HttpRequestReader::State HttpRequestReader::readChunked(QIODevice& in)
{
    for (;;) {
        const qint64 before = in.bytesAvailable();
        const State state = inTrailers_      ? readTrailer(in)
                            : chunkLeft_ < 0 ? readChunkSize(in)
                                             : readChunkData(in);
        if (state != State::Chunked || in.bytesAvailable() == before)
            return state;
    }
}

HttpRequestReader::State HttpRequestReader::readChunkSize(QIODevice& in)
{
    QByteArray line;
    const Line taken = takeLine(in, framingLeft_, line);
    if (taken != Line::Taken)
        return untaken(taken, State::Chunked, State::TooLarge);
    // Extensions after ";" carry nothing the service uses.
    const qsizetype length = numberOf(chunkSizeOf(line), 16);
    if (length < 0)
        return State::Bad;
    if (body_.size() + length > limits_.largestBody)
        return State::TooLarge;
    inTrailers_ = length == 0;
    chunkLeft_ = length;
    return State::Chunked;
}

HttpRequestReader::State HttpRequestReader::readChunkData(QIODevice& in)
{
    if (chunkLeft_ > 0) {
        const qint64 before = body_.size();
        const State kept = stateAfter(body_.takeFrom(in, chunkLeft_), State::Chunked);
        chunkLeft_ -= body_.size() - before;
        return kept;
    }
    // The chunk's line end.
    char end[2];
    if (in.bytesAvailable() < 2)
        return State::Chunked;
    if (in.read(end, 2) != 2 || end[0] != '\r' || end[1] != '\n')
        return State::Bad;
    chunkLeft_ = -1;
    framingLeft_ -= 2;
    return framingLeft_ < 0 ? State::TooLarge : State::Chunked;
}

HttpRequestReader::State HttpRequestReader::readTrailer(QIODevice& in)
{
    QByteArray line;
    const Line taken = takeLine(in, framingLeft_, line);
    if (taken != Line::Taken)
        return untaken(taken, State::Chunked, State::TooLarge);
    if (line.isEmpty())
        return State::Done;
    return isField(line) ? State::Chunked : State::Bad;
}

#pragma once

#include "sandbox/core/HttpLimits.h"
#include "sandbox/core/IncomingRequest.h"

#include <QByteArray>

// Reads one HTTP/1.1 request at a time from the bytes of a connection, taking from the front of the
// buffer only what belongs to it, so that what follows stays for the next request. The head is taken
// line by line as it comes, so that only the line under way is held; a head over its limits, a body
// length declared over the body limit and a chunked body past it (with its framing) are refused
// before more is read. Framing is read strictly, since a body framed two ways is how requests are
// smuggled past a proxy: lines end in CR LF, one plain decimal Content-Length (a second one, even
// equal, is refused), none beside Transfer-Encoding, "chunked" as the only coding and plain hex sizes.
class HttpRequestReader
{
public:
    enum class State {
        Head,
        Body,
        Chunked,
        // request() is complete.
        Done,
        // The body, or a chunked body's framing, is over its limit; request() has the head only.
        TooLarge,
        // Refused whole, with the status refusalStatus() gives.
        Bad,
        HeadTooLarge,
        UnknownCoding,
    };

    explicit HttpRequestReader(const HttpLimits& limits);

    // Reads on from the buffer; Head, Body and Chunked ask for more bytes.
    State read(QByteArray& buffer);
    State state() const { return state_; }
    // Some of the request has come, so that it is under way.
    bool hasBegun() const { return begun_; }
    const IncomingRequest& request() const { return request_; }
    // The client waits for "100 Continue" before it sends the body.
    bool expectsContinue() const { return expectsContinue_; }
    bool keepsAlive() const { return !closeAsked_ && (!http10_ || keepAliveAsked_); }
    // An HTTP/1.0 client keeps the connection only when the answer says it is kept.
    bool isHttp10() const { return http10_; }
    // Ready for the next request on the connection.
    void reset() { *this = HttpRequestReader(limits_); }

    // 400, 431 or 501 for a request refused whole.
    static int refusalStatus(State state);

private:
    enum class Line { Taken, Pending, TooLong, Malformed };

    Line takeLine(QByteArray& buffer, qsizetype& budget, QByteArray& line);
    State untaken(Line line, State waiting, State tooLong);
    State readHead(QByteArray& buffer);
    State readStartLine(const QByteArray& line);
    State readHeaderLine(const QByteArray& line);
    bool readHeader(const QByteArray& line);
    void readConnection(const QByteArray& value);
    State endHead();
    State readBody(QByteArray& buffer);
    State readChunked(QByteArray& buffer);
    State readChunkSize(QByteArray& buffer);
    State readChunkData(QByteArray& buffer);
    State readTrailer(QByteArray& buffer);

    HttpLimits limits_;
    State state_ = State::Head;
    IncomingRequest request_;
    bool begun_ = false;
    // Bytes the head, and a chunked body's framing, may still take.
    qsizetype headLeft_;
    qsizetype framingLeft_;
    // How far the line under way has been searched for its end.
    qsizetype scanned_ = 0;
    int blankLines_ = 0;
    int headerLines_ = 0;
    bool http10_ = false;
    bool closeAsked_ = false;
    bool keepAliveAsked_ = false;
    bool expectsContinue_ = false;
    bool lengthSeen_ = false;
    qsizetype contentLength_ = 0;
    bool encoded_ = false;
    QByteArray codings_;
    // Of a chunked body: the bytes left in the chunk being read, -1 before its size line, and
    // whether the last chunk was read and only the trailers are left.
    qsizetype chunkLeft_ = -1;
    bool inTrailers_ = false;
};

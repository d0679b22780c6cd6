#pragma once

#include "sandbox/core/HttpLimits.h"
#include "sandbox/core/IncomingRequest.h"
#include "sandbox/core/RequestBody.h"

#include <QByteArray>
#include <memory>

class HttpMemoryBudget;
class QIODevice;

// Reads one HTTP/1.1 request at a time from a connection, taking from it no more than the request
// needs, so that what follows stays there (and, beyond the device's own buffer, in the network's)
// for the next request. The head is taken line by line as it comes, so that only the line under way
// is held; a head over its limits, a body length declared over the body limit and a chunked body
// past it (with its framing) are refused before more is read. The body is kept as it comes, in memory
// or on disk as the budget has room; one that finds room in neither is refused, by its declared length
// before any of it is read. Framing is read strictly, since a body framed two ways is how
// requests are smuggled past a proxy: lines end in CR LF and hold no other control character than a
// tab, one plain decimal Content-Length (a second one, even equal, is refused), none beside
// Transfer-Encoding, "chunked" as the only coding, plain hex sizes, trailers that are fields as in the
// head, and one Host (none only from an HTTP/1.0 client).
class HttpRequestReader
{
public:
    enum class State {
        Head,
        Body,
        Chunked,
        // request() and body() are complete.
        Done,
        // The body, or a chunked body's framing, is over its limit; request() has the head only.
        TooLarge,
        // The body does not fit where bodies are kept now; request() has the head only.
        NoRoom,
        // Refused whole, with the status refusalStatus() gives.
        Bad,
        HeadTooLarge,
        UnknownCoding,
        // The body could not be kept on disk.
        Unkept,
    };

    HttpRequestReader(const HttpLimits& limits, std::shared_ptr<HttpMemoryBudget> budget);

    // Reads on from the device; Head, Body and Chunked ask for more bytes. A head read to its end
    // stops there, so that the caller decides when its body is read.
    State read(QIODevice& in);
    State state() const { return state_; }
    // Some of the request has come, so that it is under way.
    bool hasBegun() const { return begun_; }
    // The request's head; its body is apart.
    const IncomingRequest& request() const { return request_; }
    const RequestBody& body() const { return body_; }
    // The client waits for "100 Continue" before it sends the body.
    bool expectsContinue() const { return expectsContinue_; }
    bool keepsAlive() const { return !closeAsked_ && (!http10_ || keepAliveAsked_); }
    // An HTTP/1.0 client keeps the connection only when the answer says it is kept.
    bool isHttp10() const { return http10_; }
    // Ready for the next request on the connection; the body goes.
    void reset() { *this = HttpRequestReader(limits_, budget_); }

    // The status of a request refused: 413 or 503 for its body, 400, 431, 501 or 500 for all of it.
    static int refusalStatus(State state);

private:
    enum class Line { Taken, Pending, TooLong, Malformed };

    Line takeLine(QIODevice& in, qsizetype& budget, QByteArray& line);
    State untaken(Line line, State waiting, State tooLong);
    State readHead(QIODevice& in);
    State readStartLine(const QByteArray& line);
    State readHeaderLine(const QByteArray& line);
    bool readHeader(const QByteArray& line);
    void readConnection(const QByteArray& value);
    State endHead();
    State readBody(QIODevice& in);
    static State stateAfter(RequestBody::Taken taken, State readingOn);
    State readChunked(QIODevice& in);
    State readChunkSize(QIODevice& in);
    State readChunkData(QIODevice& in);
    State readTrailer(QIODevice& in);

    HttpLimits limits_;
    std::shared_ptr<HttpMemoryBudget> budget_;
    State state_ = State::Head;
    IncomingRequest request_;
    RequestBody body_;
    bool begun_ = false;
    // Bytes the head, and a chunked body's framing, may still take.
    qsizetype headLeft_;
    qsizetype framingLeft_;
    // The line under way, until its end comes.
    QByteArray line_;
    int blankLines_ = 0;
    int headerLines_ = 0;
    bool http10_ = false;
    bool closeAsked_ = false;
    bool keepAliveAsked_ = false;
    bool expectsContinue_ = false;
    int hosts_ = 0;
    bool lengthSeen_ = false;
    qsizetype contentLength_ = 0;
    bool encoded_ = false;
    QByteArray codings_;
    // Of a chunked body: the bytes left in the chunk being read, -1 before its size line, and
    // whether the last chunk was read and only the trailers are left.
    qsizetype chunkLeft_ = -1;
    bool inTrailers_ = false;
};

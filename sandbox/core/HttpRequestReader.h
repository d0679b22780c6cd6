#pragma once

#include "sandbox/core/IncomingRequest.h"

#include <QByteArray>

// Reads one HTTP/1.1 request at a time from the bytes of a connection, taking from the front of the
// buffer only what belongs to it, so that what follows stays for the next request. Nothing larger
// than the limits is ever held: a head over its limit is refused at once, a declared body length
// over the body limit is refused from the head alone, before a byte of the body is read, and a
// chunked body stops being read where it passes the limit.
class HttpRequestReader
{
public:
    enum class State {
        Head,
        Body,
        Chunked,
        // request() is complete.
        Done,
        // The body is larger than the limit; request() has the head only.
        TooLarge,
        // The head is larger than the limit or not HTTP.
        Bad,
    };

    HttpRequestReader(qsizetype largestHead, qsizetype largestBody);

    // Reads on from the buffer; Head, Body and Chunked ask for more bytes.
    State read(QByteArray& buffer);
    State state() const { return state_; }
    const IncomingRequest& request() const { return request_; }
    // The client waits for "100 Continue" before it sends the body.
    bool expectsContinue() const { return expectsContinue_; }
    bool keepsAlive() const { return keepsAlive_; }
    // Ready for the next request on the connection.
    void reset();

private:
    State readHead(QByteArray& buffer);
    bool parseHead(const QByteArray& head);
    bool parseHeader(const QByteArray& line);
    State startBody();
    State readBody(QByteArray& buffer);
    State readChunked(QByteArray& buffer);
    bool readChunkSize(QByteArray& buffer, bool* complete);
    bool readTrailers(QByteArray& buffer, bool* complete);

    qsizetype largestHead_;
    qsizetype largestBody_;
    State state_ = State::Head;
    IncomingRequest request_;
    qsizetype contentLength_ = 0;
    bool chunked_ = false;
    bool expectsContinue_ = false;
    bool keepsAlive_ = true;
    // Of a chunked body: the bytes left in the chunk being read, -1 before its size line, and
    // whether the last chunk was read and only the trailers are left.
    qsizetype chunkLeft_ = -1;
    bool inTrailers_ = false;
};

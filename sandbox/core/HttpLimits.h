#pragma once

#include <QtGlobal>

// What one client can make the sandbox hold, and for how long. Tests shorten or narrow them.
struct HttpLimits
{
    // The request line and header lines together, line ends included; more is refused with 431.
    qsizetype largestHead = 64 * 1024;
    int mostHeaderLines = 100;
    // Empty lines tolerated before a request line, as some clients send after a body.
    int mostBlankLines = 4;
    // A declared or chunked body; larger ones are refused with 413. A chunked body's size lines,
    // extensions and trailers may add up to largestHead on top.
    qsizetype largestBody = 1024 * 1024;
    // From a new connection's opening, or a request's first byte on a kept one, to the end of its head;
    // from there to the end of its body. Progress does not put them off; past them the request gets
    // 408.
    qint64 headMs = 10 * 1000;
    qint64 bodyMs = 60 * 1000;
    // How long a kept-alive connection may wait for its next request.
    qint64 idleMs = 60 * 1000;
    // Open connections on both ports together; one more is closed at once.
    int mostConnections = 1024;
    // What all connections together may hold in memory of answers waiting to go out and bodies under
    // way, as they come; what does not fit waits on disk instead.
    qint64 mostHeld = 64 * 1024 * 1024;
    // What the files of those that wait on disk may take together; a body that does not fit there
    // either is refused with 503, an answer that does not fit cuts its connection.
    qint64 mostSpilled = 256 * 1024 * 1024;
};

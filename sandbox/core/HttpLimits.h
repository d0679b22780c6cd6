#pragma once

#include <QtGlobal>

// What one client can make the sandbox hold. Tests narrow them.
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
};

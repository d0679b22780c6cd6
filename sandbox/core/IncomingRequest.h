#pragma once

#include <QByteArray>
#include <QUrl>

// An HTTP request as the dispatcher sees it, apart from the socket it came on.
struct IncomingRequest
{
    QByteArray method;
    QUrl url;
    QByteArray body;
    QByteArray cookieHeader;
};

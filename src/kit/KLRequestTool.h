#pragma once

#include "service/XYNetworkAPI.h"

#include <QString>
#include <QVariantMap>

class QObject;

// Sends a ready body, which the caller has signed, to a request string, and adds a toast when the
// request fails on the way.
class KLRequestTool
{
public:
    static KLRequestTool requestWithParams(const QVariantMap& params, const QString& url);

    // The success block gets the reply as it came; the caller decides what it means. On a transport
    // failure: the failure block, the progress HUD dismissed, the toast, then the client's own
    // failure handling. Blocks run only while the context lives (no context: always).
    void startRequestWithCompletionBlockWithSuccess(XYNetworkAPI::SuccessBlock success,
                                                    XYNetworkAPI::FailureBlock failure,
                                                    const QObject* context) const;

    QVariantMap params;
    QString url;
};

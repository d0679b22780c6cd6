/*
 * Wraps XYNetworkAPI's shared post and marks the request under way. Both blocks are wrapped to
 * clear the flag before the caller's block runs, so that block may send again at once.
 */
#include "account/SingleRequest.h"

#include "service/JsonValue.h"

void SingleRequest::post(const QVariantMap& fields, const QString& url,
                         XYNetworkAPI::SuccessBlock successBlock, XYNetworkAPI::FailureBlock failureBlock,
                         const QObject* context)
{
    underWay_ = true;
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields, url,
        [this, success = std::move(successBlock)](const JsonValue& reply) {
            underWay_ = false;
            success(reply);
        },
        [this, failure = std::move(failureBlock)](const QString& error) {
            underWay_ = false;
            failure(error);
        },
        context);
}

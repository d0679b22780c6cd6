#pragma once

#include "service/XYNetworkAPI.h"

// One kind of request of a form, sent at most once at a time: the form asks isUnderWay() before it
// acts on a tap, so a second tap before the reply sends nothing twice. The request is under way from
// post() until its reply or its failure is in. The owner is the request's context object, so the
// blocks never outlive it.
class SingleRequest
{
public:
    bool isUnderWay() const { return underWay_; }

    void post(const QVariantMap& fields, const QString& url, XYNetworkAPI::SuccessBlock successBlock,
              XYNetworkAPI::FailureBlock failureBlock, const QObject* context);

private:
    bool underWay_ = false;
};

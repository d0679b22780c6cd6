#pragma once

#include "sandbox/core/FaultSwitches.h"
#include "sandbox/core/HttpAnswer.h"
#include "sandbox/core/IncomingRequest.h"
#include "sandbox/core/Router.h"

#include <QString>
#include <optional>

class SandboxContext;
class SignatureVerdict;

// Turns a request into its answer: pictures by path, everything under "/" by request string
// through the router, with the signature check and the fault switches on the way. Bodies over a
// megabyte never get here: the connection refuses them before it reads them.
class Dispatcher
{
public:
    struct Outcome
    {
        HttpAnswer answer;
        // Hold the answer back this long.
        qint64 delayMs = 0;
        // "POST act=api&ctrl=getIcon 200 time=ok sign=ok", secrets masked.
        QString logLine;
        // A picture that is still to be drawn: the request is handled again once it is, and only
        // that outcome counts.
        std::optional<QString> awaitedPicture;
    };

    Dispatcher(SandboxContext& context, const Router& router, const FaultSwitches& faults, QString salt);

    Outcome handle(const IncomingRequest& request);
    // A request the connection refused before it was read whole.
    static Outcome refused(const IncomingRequest& request, const HttpAnswer& refusal);

    static QString signatureRefusal() { return QStringLiteral("签名错误"); }
    static QString unknownRequest() { return QStringLiteral("未知请求"); }

private:
    Outcome handlePath(const IncomingRequest& request, const Router::PathHandler& handler);
    Outcome handleImage(const IncomingRequest& request, const QString& name);
    Outcome handleApi(const IncomingRequest& request);
    ApiReply replyFor(const Router::Route* route, const SignatureVerdict& verdict, const FaultPlan& faults,
                      const ApiRequest& request) const;

    SandboxContext& context_;
    const Router& router_;
    const FaultSwitches& faults_;
    QString salt_;
};

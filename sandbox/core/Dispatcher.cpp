#include "sandbox/core/Dispatcher.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/Log.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/core/SignatureCheck.h"

namespace {
// What a broken PHP back end answers.
const QByteArray kNotJsonBody =
    "<br />\n<b>Warning</b>:  mysqli_connect(): (HY000/1040): Too many connections "
    "in <b>/www/api/index.php</b> on line <b>12</b><br />\n";

QString serverErrorPage()
{
    return QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>500 Internal Server Error"
        "</title></head><body><h1>500 Internal Server Error</h1><p>服务器内部错误</p></body></html>");
}

HttpAnswer withFaults(HttpAnswer answer, const FaultPlan& faults)
{
    if (faults.status500)
        return HttpAnswer::html(serverErrorPage(), 500);
    if (faults.notJson)
        answer.body = kNotJsonBody;
    return answer;
}

// The address as the log shows it: the request string (or path) with tokens and other secrets masked.
QString shownAddress(const QUrl& url)
{
    const QString query = url.query();
    const QString path = url.path();
    if (path == QLatin1String("/") && !query.isEmpty())
        return Log::mask(query);
    return query.isEmpty() ? path : path + u'?' + Log::mask(query);
}
} // namespace

Dispatcher::Dispatcher(SandboxContext& context, const Router& router, const FaultSwitches& faults,
                       QString salt)
    : context_(context), router_(router), faults_(faults), salt_(std::move(salt))
{
}

Dispatcher::Outcome Dispatcher::handle(const IncomingRequest& request)
{
    if (request.url.path() == QLatin1String("/"))
        return handleApi(request);
    if (const auto name = ImageLibrary::nameInPath(request.url.path()))
        return handleImage(request, *name);
    const HttpAnswer answer = HttpAnswer::notFound();
    return {answer, 0,
            QString::fromLatin1(request.method) + u' ' + shownAddress(request.url) + u' ' +
                QString::number(answer.status)};
}

Dispatcher::Outcome Dispatcher::handleImage(const IncomingRequest& request, const QString& name)
{
    const auto png = context_.images().png(name);
    const HttpAnswer answer = png ? HttpAnswer::png(*png) : HttpAnswer::notFound();
    return {answer, 0,
            QString::fromLatin1(request.method) + u' ' + request.url.path() + u' ' +
                QString::number(answer.status)};
}

Dispatcher::Outcome Dispatcher::handleApi(const IncomingRequest& request)
{
    const QUrlQuery query(request.url);
    const RequestKey key = RequestKey::fromQuery(query);
    const Router::Route* route = router_.find(key);
    const ApiRequest apiRequest(key, query, ApiRequest::formFields(request.body), request.cookieHeader,
                                context_);
    const SignatureVerdict verdict =
        route && route->signing == Signing::None
            ? SignatureVerdict::notRequired()
            : SignatureCheck::check(apiRequest.fields(), Clock::current().nowMs(), salt_);
    const FaultPlan faults = faults_.planFor(key);
    const ApiReply reply = replyFor(route, verdict, faults, apiRequest);
    const SuccessType type = route ? route->success : key.familySuccessType();
    const HttpAnswer answer = withFaults(reply.toHttp(faults.flipSuccessType ? flipped(type) : type), faults);

    QString line = QString::fromLatin1(request.method) + u' ' + shownAddress(request.url) + u' ' +
                   QString::number(answer.status) + u' ' + verdict.describe();
    if (!faults.isEmpty())
        line += QStringLiteral(" fault=") + faults.describe();
    if (reply.isRefusal())
        line += QStringLiteral(" refused: ") + reply.msg();
    return {answer, faults.delayMs, line};
}

ApiReply Dispatcher::replyFor(const Router::Route* route, const SignatureVerdict& verdict,
                              const FaultPlan& faults, const ApiRequest& request) const
{
    if (!route)
        return ApiReply::refusal(unknownRequest());
    if (!verdict.passed())
        return ApiReply::refusal(signatureRefusal());
    if (faults.msg)
        return ApiReply::refusal(*faults.msg);
    return route->handler(request);
}

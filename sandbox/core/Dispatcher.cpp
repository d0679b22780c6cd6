/*
 * Sends each request to one of four handlers and returns its answer with a log line and an
 * optional delay. A path of exactly "/" goes to the API handler, which routes by request string.
 * Picture paths go to the image library, other registered paths to their path handlers, and
 * anything else gets 404. API requests pass a signature check unless their route waives it. Fault
 * plans from the switches can then refuse the request, flip its success type, delay it or replace
 * its answer. A picture not yet drawn yields an outcome with only awaitedPicture set, and the
 * caller handles the request again later.
 */
#include "sandbox/core/Dispatcher.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/Log.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/core/SignatureCheck.h"

#include <QJsonObject>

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

// The checks run in a fixed order: status500 beats status404, which beats errcode, and each
// replaces the whole answer. notJson swaps only the body and keeps the status and the JSON content
// type, so a plan with both status500 and notJson answers the 500 page.
HttpAnswer withFaults(HttpAnswer answer, const FaultPlan& faults)
{
    if (faults.status500)
        return HttpAnswer::html(serverErrorPage(), 500);
    if (faults.status404)
        return HttpAnswer::notFound();
    if (faults.errcode)
        return HttpAnswer::json(
            {{QStringLiteral("errcode"), 40029}, {QStringLiteral("errmsg"), QStringLiteral("invalid code")}});
    if (faults.notJson)
        answer.body = kNotJsonBody;
    return answer;
}

// The address as the log shows it: the request string (or path), still percent-encoded so that no
// escaped character can break the line, with tokens and other secrets masked.
QString shownAddress(const QUrl& url)
{
    const QString query = url.query(QUrl::FullyEncoded);
    const QString path = url.path(QUrl::FullyEncoded);
    // Example: "/?act=api&ctrl=getIcon" is shown as the masked query alone, "/sns/userinfo?code=x"
    // as the path, "?" and the masked query, and a path with no query as the path alone.
    if (path == QLatin1String("/") && !query.isEmpty())
        return Log::mask(query);
    return query.isEmpty() ? path : path + u'?' + Log::mask(query);
}

// "POST act=api&ctrl=getIcon 200", the start of every log line.
QString logLineStart(const IncomingRequest& request, const HttpAnswer& answer)
{
    return QString::fromLatin1(request.method) + u' ' + shownAddress(request.url) + u' ' +
           QString::number(answer.status);
}

// An outcome with no delay and no awaited picture, for answers that no fault touches.
Dispatcher::Outcome plain(const IncomingRequest& request, const HttpAnswer& answer)
{
    return {answer, 0, logLineStart(request, answer), std::nullopt};
}
} // namespace

Dispatcher::Dispatcher(SandboxContext& context, const Router& router, const FaultSwitches& faults,
                       QString salt)
    : context_(context), router_(router), faults_(faults), salt_(std::move(salt))
{
}

// No fault plan or signature check applies, so the refusal goes out as given and its log line has
// only the method, address and status.
Dispatcher::Outcome Dispatcher::refused(const IncomingRequest& request, const HttpAnswer& refusal)
{
    return plain(request, refusal);
}

// "/" is tested first, so API requests never reach the picture lookup. Picture names are matched
// before registered paths, so a path that fits both goes to the image library.
Dispatcher::Outcome Dispatcher::handle(const IncomingRequest& request)
{
    if (request.url.path() == QLatin1String("/"))
        return handleApi(request);
    if (const auto name = ImageLibrary::nameInPath(request.url.path()))
        return handleImage(request, *name);
    if (const Router::PathHandler* handler = router_.findPath(request.url.path()))
        return handlePath(request, *handler);
    return plain(request, HttpAnswer::notFound());
}

Dispatcher::Outcome Dispatcher::handlePath(const IncomingRequest& request, const Router::PathHandler& handler)
{
    // Path plans are keyed by the exact path, without the query. The handler runs even when a
    // fault then replaces its answer, so whatever the handler does still happens.
    const FaultPlan faults = faults_.planForPath(request.url.path());
    Outcome outcome = plain(request, withFaults(handler(QUrlQuery(request.url), context_), faults));
    if (!faults.isEmpty())
        outcome.logLine += QStringLiteral(" fault=") + faults.describe();
    // The delay is set whatever else the plan holds, so a 500 or 404 fault can also be held back.
    outcome.delayMs = faults.delayMs;
    return outcome;
}

Dispatcher::Outcome Dispatcher::handleImage(const IncomingRequest& request, const QString& name)
{
    ImageLibrary& images = context_.images();
    if (!images.has(name))
        return plain(request, HttpAnswer::notFound());
    if (const auto file = images.keptFile(name))
        return plain(request, HttpAnswer::file(*file, kPngContentType));
    if (const auto png = images.unkept(name))
        return plain(request, HttpAnswer::png(*png));
    // The answer and log line stay empty; per Outcome's rule, only the outcome of the later pass
    // counts.
    Outcome waiting;
    waiting.awaitedPicture = name;
    return waiting;
}

Dispatcher::Outcome Dispatcher::handleApi(const IncomingRequest& request)
{
    const QUrlQuery query(request.url);
    const RequestKey key = RequestKey::fromQuery(query);
    const Router::Route* route = router_.find(key);
    const ApiRequest apiRequest(key, query, ApiRequest::formFields(request.body), request.cookieHeader,
                                context_);
    // The check is skipped only for a known route marked Signing::None. Unknown requests are still
    // checked, so their log line carries a verdict too.
    const SignatureVerdict verdict =
        route && route->signing == Signing::None
            ? SignatureVerdict::notRequired()
            : SignatureCheck::check(apiRequest.fields(), Clock::current().nowMs(), salt_);
    const FaultPlan faults = faults_.planFor(key);
    const ApiReply reply = replyFor(route, verdict, faults, apiRequest);
    // An unknown request still answers in the success type of its key's family, so its refusal has
    // the JSON shape that family's clients expect.
    const SuccessType type = route ? route->success : key.familySuccessType();
    // The flip is applied before withFaults, so status500 or errcode in the same plan still
    // replaces the flipped answer.
    const HttpAnswer answer = withFaults(reply.toHttp(faults.flipSuccessType ? flipped(type) : type), faults);

    QString line = logLineStart(request, answer) + u' ' + verdict.describe();
    if (!faults.isEmpty())
        line += QStringLiteral(" fault=") + faults.describe();
    if (reply.isRefusal())
        line += QStringLiteral(" refused: ") + reply.msg();
    return {answer, faults.delayMs, line, std::nullopt};
}

ApiReply Dispatcher::replyFor(const Router::Route* route, const SignatureVerdict& verdict,
                              const FaultPlan& faults, const ApiRequest& request) const
{
    // Refusals are tried in order: unknown request, failed signature, msg fault, then logged in
    // elsewhere. The route handler runs only when none applies, so a refused API request has no
    // effect, unlike a path handler. The elsewhere rule ignores requests whose "token" field is
    // empty or absent.
    if (!route)
        return ApiReply::refusal(unknownRequest());
    if (!verdict.passed())
        return ApiReply::refusal(signatureRefusal());
    if (faults.msg)
        return ApiReply::refusal(*faults.msg);
    if (faults_.loggedInElsewhere() && !request.field(QStringLiteral("token")).isEmpty())
        return ApiReply::refusal(FaultSwitches::loggedInElsewhereMessage());
    return route->handler(request);
}

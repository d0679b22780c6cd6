/*
 * Sends requests through one shared network manager and turns each reply into a JSON body or a
 * failure description. Each request method builds its request and hands the reply to track. track
 * starts a timer that aborts the reply, and when the reply finishes it cancels the timer,
 * schedules the reply's deletion and runs evaluate. evaluate checks, in order, the timeout flag,
 * transport errors, the status range, the content type and the JSON parse, and the first that
 * fails gives the description.
 */
#include "platform/net/HttpClient.h"

#include "platform/foundation/MainQueue.h"
#include "platform/net/CookieJar.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <memory>

namespace {
// A null error marks success; body stays empty on failure and for pages.
struct Outcome
{
    QJsonValue body;
    QString error;
};

Outcome failed(const QString& description)
{
    return {QJsonValue(), description};
}

// The wording an iPhone set to Chinese gives for the transport errors users actually meet.
QString transportErrorText(const QNetworkReply& reply)
{
    // The connection errors listed get fixed texts; any other error falls back to Qt's own error
    // string.
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("未能连接到服务器。");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("网络连接已中断。");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("请求超时。");
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("已取消");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("似乎已断开与互联网的连接。");
    default:
        return reply.errorString();
    }
}

QString statusErrorText(int status, const QByteArray& reasonPhrase)
{
    // Status 404 with phrase "Not Found" gives "Request failed: not found (404)"; with an empty
    // phrase it gives "Request failed (404)".
    const QString reason = QString::fromLatin1(reasonPhrase).trimmed().toLower();
    if (reason.isEmpty())
        return QStringLiteral("Request failed (%1)").arg(status);
    return QStringLiteral("Request failed: %1 (%2)").arg(reason).arg(status);
}

// "text/html; charset=utf-8" -> "text/html".
QString mediaType(const QVariant& contentType)
{
    return contentType.toString().section(u';', 0, 0).trimmed().toLower();
}

Outcome decodeBody(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // An empty body also fails here, as it does not parse.
    if (error.error != QJsonParseError::NoError || document.isNull())
        return failed(QStringLiteral("未能读取数据，因为它的格式不正确。"));
    return {document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()), {}};
}

// Without accepted types the reply is a page: its body is not read.
Outcome evaluate(QNetworkReply& reply, bool timedOut, const std::optional<QStringList>& acceptedTypes)
{
    // Checked first: the timer's abort shows as OperationCanceledError, which would otherwise read
    // as a cancellation.
    if (timedOut)
        return failed(QStringLiteral("请求超时。"));
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors below the content range come from the connection, not from an HTTP status.
    const bool transportFailed =
        reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    // No status attribute means no HTTP response arrived at all.
    if (transportFailed || !status.isValid())
        return failed(transportErrorText(reply));
    const int code = status.toInt();
    if (code < 200 || code > 299)
        return failed(
            statusErrorText(code, reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()));
    // Pages pass no accepted types and succeed here without their body being read.
    if (!acceptedTypes)
        return {};
    const QString type = mediaType(reply.header(QNetworkRequest::ContentTypeHeader));
    // "application/json; charset=utf-8" reduces to "application/json", which the default list
    // accepts.
    if (!acceptedTypes->contains(type, Qt::CaseInsensitive))
        return failed(QStringLiteral("Request failed: unacceptable content-type: %1").arg(type));
    return decodeBody(reply.readAll());
}

QHttpPart formPart(const QString& name, const QByteArray& data)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(data);
    return part;
}

QHttpPart filePart(const HttpClient::FilePart& file)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(file.name, file.fileName));
    part.setHeader(QNetworkRequest::ContentTypeHeader, file.contentType);
    part.setBody(file.data);
    return part;
}
} // namespace

// The QPointer becomes null once the application deletes the manager, so a later call creates a
// new one instead of returning a deleted one.
QNetworkAccessManager& HttpClient::sharedManager()
{
    // Owned by the application object, so it goes before Qt's own teardown.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        // The jar is parented to the manager; CookieJar::shared casts this jar back to CookieJar.
        manager->setCookieJar(new CookieJar(manager));
    }
    return *manager;
}

QByteArray HttpClient::formEncode(const Fields& fields)
{
    QByteArrayList pairs;
    // Fields ("q","a b") and ("n","1") give "q=a%20b&n=1"; an empty list gives an empty array.
    for (const auto& [key, value] : fields)
        pairs.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

void HttpClient::post(const QUrl& url, const std::optional<Fields>& fields, const QObject* context,
                      Success success, Failure failure) const
{
    QNetworkRequest request(url);
    QNetworkReply* reply = nullptr;
    // An empty list still takes this branch, sending an empty body with the form content type.
    if (fields) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
        reply = sharedManager().post(request, formEncode(*fields));
    } else {
        // post() would add a body and a default content type.
        reply = sharedManager().sendCustomRequest(request, QByteArrayLiteral("POST"));
    }
    track(reply, context, std::move(success), std::move(failure), acceptableContentTypes_);
}

void HttpClient::get(const QUrl& url, const Fields& fields, const QObject* context, Success success,
                     Failure failure) const
{
    QUrl withFields = url;
    if (!fields.isEmpty()) {
        const QString existing = url.query(QUrl::FullyEncoded);
        const QString added = QString::fromLatin1(formEncode(fields));
        withFields.setQuery(existing.isEmpty() ? added : existing + u'&' + added);
    }
    track(sharedManager().get(QNetworkRequest(withFields)), context, std::move(success), std::move(failure),
          acceptableContentTypes_);
}

void HttpClient::getPage(const QUrl& url, const QObject* context, std::function<void()> loaded,
                         Failure failure) const
{
    // The wrapper ignores the body, and nullopt makes evaluate stop after the status check.
    track(
        sharedManager().get(QNetworkRequest(url)), context,
        [loaded = std::move(loaded)](const QJsonValue&) {
            if (loaded)
                loaded();
        },
        std::move(failure), std::nullopt);
}

void HttpClient::postMultipart(const QUrl& url, const Fields& fields, const QList<FilePart>& files,
                               const QObject* context, Success success, Failure failure) const
{
    // Parented to the manager until the reply exists, then moved to the reply below.
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType, &sharedManager());
    for (const auto& [key, value] : fields)
        multiPart->append(formPart(key, value.toUtf8()));
    for (const FilePart& file : files)
        multiPart->append(filePart(file));
    QNetworkReply* reply = sharedManager().post(QNetworkRequest(url), multiPart);
    // The parts must outlive the upload; the reply is deleted once it has been handled.
    multiPart->setParent(reply);
    track(reply, context, std::move(success), std::move(failure), acceptableContentTypes_);
}

void HttpClient::track(QNetworkReply* reply, const QObject* context, Success success, Failure failure,
                       const std::optional<QStringList>& acceptedTypes) const
{
    // Shared by the timer and the finished handler, both of which outlive this call.
    auto timedOut = std::make_shared<bool>(false);
    // The reply is the timer's context, so the timer goes with the reply.
    const Clock::TimerId timer = MainQueue::after(timeoutMs_, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    // Without a context the callbacks always run; with one, only while it lives.
    const bool owned = context != nullptr;
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, timer, timedOut, owned, context = QPointer<const QObject>(context),
                      accepted = acceptedTypes, success = std::move(success), failure = std::move(failure)] {
                         // The timer is cancelled first so it cannot abort a finished reply;
                         // deleteLater keeps the reply readable in evaluate.
                         MainQueue::cancel(timer);
                         reply->deleteLater();
                         if (owned && !context)
                             return;
                         const Outcome outcome = evaluate(*reply, *timedOut, accepted);
                         // Either callback may be empty, and then that outcome is silently
                         // dropped.
                         if (outcome.error.isNull() && success)
                             success(outcome.body);
                         else if (!outcome.error.isNull() && failure)
                             failure(outcome.error);
                     });
}

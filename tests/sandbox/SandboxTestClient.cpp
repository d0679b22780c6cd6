/*
 * Drives a running sandbox over HTTP for tests. Each blocking call starts a request on the
 * client's own QNetworkAccessManager and passes the reply to waitFor. waitFor waits through
 * received, follows redirects by hand and returns a SandboxReply copied from the last reply. The
 * start methods return an unfinished reply, for tests that need several requests in flight before
 * waiting.
 */
#include "SandboxTestClient.h"

#include "service/Times.h"

#include <QImage>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QUrl>

namespace {
// A redirect loop ends here rather than in the test's time limit.
constexpr int kMostRedirects = 10;

SandboxReply received(QNetworkReply* reply)
{
    SandboxReply result;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A reply that has already finished will not signal again, so waiting on it would only use up
    // the 10-second limit; a timeout leaves finished false.
    result.finished = reply->isFinished() || finished.wait(10000);
    // Zero when no HTTP status arrived, as after a timeout or a connection error.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.contentType = reply->rawHeader("Content-Type");
    result.setCookie = reply->rawHeader("Set-Cookie");
    result.body = reply->readAll();
    result.url = reply->url();
    return result;
}
} // namespace

QJsonObject SandboxReply::json() const
{
    return QJsonDocument::fromJson(body).object();
}

bool SandboxReply::isPng() const
{
    return contentType == "image/png" && !QImage::fromData(body, "PNG").isNull();
}

SandboxTestClient::SandboxTestClient(QString origin)
    : origin_(std::move(origin)), network_(std::make_unique<QNetworkAccessManager>())
{
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

SandboxReply SandboxTestClient::post(const QString& requestString, const QVariantMap& fields)
{
    return postBody(requestString, formBody(fields));
}

SandboxReply SandboxTestClient::postSigned(const QString& requestString, const QVariantMap& fields)
{
    return post(requestString, Times::signedFields(fields));
}

SandboxReply SandboxTestClient::postBody(const QString& requestString, const QByteArray& body)
{
    return waitFor(startPost(requestString, body));
}

SandboxReply SandboxTestClient::get(const QString& address, const QByteArray& cookie)
{
    QNetworkRequest request{QUrl(address)};
    if (!cookie.isEmpty())
        request.setRawHeader("Cookie", cookie);
    return waitFor(network_->get(request));
}

QNetworkReply* SandboxTestClient::startPost(const QString& requestString, const QByteArray& body)
{
    // requestString is the query after the origin, so kSearch gives origin +
    // "/?act=atbapi&ctrl=getgoods".
    QNetworkRequest request{QUrl(origin_ + QStringLiteral("/?") + requestString)};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    return network_->post(request, body);
}

QNetworkReply* SandboxTestClient::startGet(const QString& address)
{
    return network_->get(QNetworkRequest{QUrl(address)});
}

QByteArray SandboxTestClient::formBody(const QVariantMap& fields)
{
    QByteArrayList pairs;
    // QVariantMap iterates in key order, so the pairs come out sorted by key whatever order the
    // caller built them in.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        pairs.append(QUrl::toPercentEncoding(it.key()) + '=' +
                     QUrl::toPercentEncoding(Times::fieldText(it.value())));
    return pairs.join('&');
}

SandboxReply SandboxTestClient::waitFor(QNetworkReply* reply)
{
    for (int redirects = 0;; ++redirects) {
        const SandboxReply result = received(reply);
        // These are read before deleteLater: the target, the manager and the request all come from
        // this reply, and the copied request keeps headers such as a Cookie.
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        QNetworkAccessManager* network = reply->manager();
        QNetworkRequest next = reply->request();
        reply->deleteLater();
        // Counting starts at 0 on the first reply, so at most kMostRedirects follow-ups are made,
        // and the tenth follow-up's reply is returned even if it redirects again.
        if (!result.finished || target.isEmpty() || redirects == kMostRedirects)
            return result;
        // Resolving against the URL just fetched makes a relative Location such as "/page" work.
        next.setUrl(result.url.resolved(target));
        reply = network->get(next);
    }
}

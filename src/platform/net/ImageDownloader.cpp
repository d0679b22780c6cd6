/*
 * Downloads by number through one network manager made on first use, and reports each end through
 * fetched; a reply is kept by its number only while it runs, so that abort can reach it.
 */
#include "platform/net/ImageDownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

QNetworkAccessManager& ImageDownloader::manager()
{
    // Made in the thread that uses it.
    if (!manager_)
        manager_ = new QNetworkAccessManager(this);
    return *manager_;
}

void ImageDownloader::fetch(quint64 id, const QUrl& url)
{
    QNetworkReply* reply = manager().get(QNetworkRequest(url));
    replies_.insert(id, reply);
    connect(reply, &QNetworkReply::finished, this, [this, id, reply] {
        replies_.remove(id);
        reply->deleteLater();
        // Failure is a transport error or any status outside 200 to 299: a 404, say, sends no
        // bytes and the error text.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
            Q_EMIT fetched(id, reply->readAll(), {});
        else
            Q_EMIT fetched(id, {}, reply->errorString());
    });
}

void ImageDownloader::abort(quint64 id)
{
    if (const QPointer<QNetworkReply> reply = replies_.value(id))
        reply->abort();
}

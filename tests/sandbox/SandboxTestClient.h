#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <memory>

// What came back for one request.
struct SandboxReply
{
    bool finished = false;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QByteArray setCookie;
    // Where it ended, after any redirection.
    QUrl url;

    QJsonObject json() const;
    bool isPng() const;
};

// Talks to a sandbox as the client does: form-encoded POSTs to the base address plus a request
// string, and GETs of pages and pictures. It follows redirects itself, with a GET of the target as a
// browser does: Qt's own following starts the worker of the first request again as well when Qt's
// network thread lags behind this one, and so sends that request twice (a withdrawal, for one).
class SandboxTestClient
{
public:
    explicit SandboxTestClient(QString origin);

    // Form-encodes the fields as they are (no time or sign added) and waits for the answer.
    SandboxReply post(const QString& requestString, const QVariantMap& fields = {});
    // The same with "time" and "sign" added by the client's own signing.
    SandboxReply postSigned(const QString& requestString, const QVariantMap& fields = {});
    SandboxReply postBody(const QString& requestString, const QByteArray& body);
    SandboxReply get(const QString& address, const QByteArray& cookie = {});
    // Starts a POST without waiting; the reply belongs to the client's network manager.
    QNetworkReply* startPost(const QString& requestString, const QByteArray& body);
    QNetworkReply* startGet(const QString& address);

    static QByteArray formBody(const QVariantMap& fields);
    // Waits for the reply and any redirects after it; the replies are let go.
    static SandboxReply waitFor(QNetworkReply* reply);

private:
    QString origin_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

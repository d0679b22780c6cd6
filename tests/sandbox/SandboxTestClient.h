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
// string, and GETs of pages and pictures.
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
    static SandboxReply waitFor(QNetworkReply* reply);

private:
    QString origin_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

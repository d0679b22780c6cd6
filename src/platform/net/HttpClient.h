#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

// One HTTP client's settings and its requests. A client is a cheap value: every caller makes its own,
// all of them share one network manager and its cookies (CookieJar). Replies must carry a status in
// 200-299 and an accepted content type, and their body must be a JSON object or list; anything else
// is a failure with a readable description. Both callbacks run on the main thread, and only while the context
// object given to the request is alive (no context: always).
class HttpClient
{
public:
    using Fields = QList<std::pair<QString, QString>>;
    using Success = std::function<void(const QJsonValue& body)>;
    using Failure = std::function<void(const QString& description)>;

    struct FilePart
    {
        QString name;
        QString fileName;
        QString contentType;
        QByteArray data;
    };

    static constexpr qint64 kDefaultTimeoutMs = 60000;

    void setTimeoutMs(qint64 ms) { timeoutMs_ = ms; }
    qint64 timeoutMs() const { return timeoutMs_; }
    // Media types without parameters, compared case-insensitively.
    void setAcceptableContentTypes(const QStringList& types) { acceptableContentTypes_ = types; }
    QStringList acceptableContentTypes() const { return acceptableContentTypes_; }

    // A form-encoded POST; no fields at all (not even an empty list) sends neither body nor content type.
    void post(const QUrl& url, const std::optional<Fields>& fields, const QObject* context, Success success,
              Failure failure) const;
    // A GET with the fields appended to the address's query.
    void get(const QUrl& url, const Fields& fields, const QObject* context, Success success,
             Failure failure) const;
    // A GET of a web page: any status in 200-299 has loaded it, whatever its content type; its body is
    // not read. The cookies it sets stay in the shared cookie jar.
    void getPage(const QUrl& url, const QObject* context, std::function<void()> loaded,
                 Failure failure) const;
    // A multipart/form-data POST of the fields followed by the files.
    void postMultipart(const QUrl& url, const Fields& fields, const QList<FilePart>& files,
                       const QObject* context, Success success, Failure failure) const;

    // key=value pairs joined by "&", every key and value percent-encoded as UTF-8.
    static QByteArray formEncode(const Fields& fields);
    static QNetworkAccessManager& sharedManager();

private:
    void track(QNetworkReply* reply, const QObject* context, Success success, Failure failure,
               const std::optional<QStringList>& acceptedTypes) const;

    qint64 timeoutMs_ = kDefaultTimeoutMs;
    QStringList acceptableContentTypes_{QStringLiteral("application/json"), QStringLiteral("text/json"),
                                        QStringLiteral("text/javascript")};
};

#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTcpServer>
#include <utility>

class QTcpSocket;

// A loopback HTTP server for tests. Each request string (the query after "/?") gets the reply
// scripted for it, or is held unanswered; every request is recorded as it arrived.
class ScriptedServer : public QObject
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        bool answered = true;

        static Reply json(const QByteArray& body, int status = 200)
        {
            return {status, "application/json", body};
        }
        static Reply with(const QByteArray& contentType, const QByteArray& body, int status = 200)
        {
            return {status, contentType, body};
        }
        // A PNG picture of one colour.
        static Reply png(const QColor& colour, QSize size = QSize(20, 20));
        // The request is kept open and answered only by answerHeld().
        static Reply never() { return {200, {}, {}, false}; }
    };

    struct Part
    {
        QString name;
        QString fileName;
        QByteArray contentType;
        QByteArray data;
    };

    struct Request
    {
        QByteArray method;
        // Exactly as sent, still percent-encoded.
        QString requestString;
        // Names in lower case.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
        // A form-encoded body, decoded, in order.
        QList<std::pair<QString, QString>> formFields;
        // A multipart body, in order.
        QList<Part> parts;

        QString field(const QString& key) const;
        bool hasField(const QString& key) const;
        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    explicit ScriptedServer(QObject* parent = nullptr);

    // "http://127.0.0.1:PORT/?"
    QString baseUrl() const;
    void setReply(const QString& requestString, const Reply& reply);
    // The reply for the requests of that request string whose form field has that value, in place of
    // the request string's own.
    void setReplyWhere(const QString& requestString, const QString& field, const QString& value,
                       const Reply& reply);
    // Answers every held request of that request string.
    void answerHeld(const QString& requestString, const Reply& reply);
    const QList<Request>& requests() const { return requests_; }
    int requestCount() const { return static_cast<int>(requests_.size()); }

private:
    void accept();
    void readFrom(QTcpSocket* socket);
    void handle(QTcpSocket* socket, Request request);
    static void send(QTcpSocket* socket, const Reply& reply);

    struct FieldReply
    {
        QString requestString;
        QString field;
        QString value;
        Reply reply;
    };
    Reply replyFor(const Request& request) const;

    QHash<QString, Reply> replies_;
    QList<FieldReply> fieldReplies_;
    QList<Request> requests_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<std::pair<QString, QPointer<QTcpSocket>>> held_;
    // Last, so that its connections go first: a closing socket still finds its buffer.
    QTcpServer server_;
};

/*
 * Serves HTTP over loopback for tests. readFrom gathers bytes per socket until a whole request,
 * head and Content-Length body, has arrived. handle then decodes a form or multipart body, picks
 * the scripted reply and records the request. send writes that reply and closes the connection.
 * Replies come first from field-specific scripts, then from the table keyed by request string, and
 * otherwise are a 404. A reply made by never() parks the socket in held_ until answerHeld answers
 * it.
 */
#include "support/ScriptedServer.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>

namespace {
const QByteArray kHeadEnd = "\r\n\r\n";

// Form encoding writes spaces as '+', which percent-decoding alone leaves untouched, so they are
// turned back first; a literal plus arrives as %2B and survives.
QString formDecode(QByteArray text)
{
    text.replace('+', ' ');
    return QUrl::fromPercentEncoding(text);
}

QList<std::pair<QString, QString>> decodeForm(const QByteArray& body)
{
    QList<std::pair<QString, QString>> fields;
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // The value is a null string when the pair has no '='.
        const qsizetype equals = pair.indexOf('=');
        fields.append(
            {formDecode(pair.left(equals)), equals < 0 ? QString() : formDecode(pair.mid(equals + 1))});
    }
    return fields;
}

// The value of a parameter of a header, such as name="image1" or boundary=xyz.
QByteArray parameter(const QByteArray& header, const QByteArray& name)
{
    const QByteArray prefix = name + '=';
    // Items are split on ';' and trimmed, so "multipart/form-data; boundary=xyz" yields xyz; every
    // quote in the value is removed, not only the outer ones.
    for (QByteArray item : header.split(';')) {
        item = item.trimmed();
        if (item.startsWith(prefix))
            return item.mid(prefix.size()).replace('"', QByteArray());
    }
    return {};
}

QMap<QByteArray, QByteArray> parseHeaders(const QList<QByteArray>& lines)
{
    QMap<QByteArray, QByteArray> headers;
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // colon > 0 skips lines without a colon or starting with one. trimmed() drops the '\r'
        // left by splitting on '\n', and names are lower-cased to match Request::header. A
        // repeated header keeps only its last value.
        if (colon > 0)
            headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return headers;
}

QList<ScriptedServer::Part> decodeMultipart(const QByteArray& body, const QByteArray& boundary)
{
    QList<ScriptedServer::Part> parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype start = body.indexOf(delimiter);
    while (start >= 0) {
        start += delimiter.size();
        // Two dashes right after a delimiter mark the closing one; a part with no later delimiter
        // is dropped.
        if (body.mid(start, 2) == "--")
            break;
        const qsizetype next = body.indexOf(delimiter, start);
        if (next < 0)
            break;
        // Each part: CRLF, headers, blank line, data, CRLF before the next delimiter.
        const QByteArray chunk = body.mid(start + 2, next - start - 4);
        const qsizetype headEnd = chunk.indexOf(kHeadEnd);
        const auto headers = parseHeaders(chunk.left(headEnd).split('\n'));
        const QByteArray disposition = headers.value("content-disposition");
        parts.append({QString::fromUtf8(parameter(disposition, "name")),
                      QString::fromUtf8(parameter(disposition, "filename")), headers.value("content-type"),
                      chunk.mid(headEnd + kHeadEnd.size())});
        // The loop then steps past this next delimiter.
        start = next;
    }
    return parts;
}

QByteArray reasonPhrase(int status)
{
    // Any other status gets the generic phrase "Status" after its number.
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

QString ScriptedServer::Request::field(const QString& key) const
{
    // For duplicate names the first field wins. A missing field gives a null string, which equals
    // an empty QString, so replyFor matches a field scripted with an empty value to a request that
    // lacks the field.
    for (const auto& [name, value] : formFields)
        if (name == key)
            return value;
    return {};
}

bool ScriptedServer::Request::hasField(const QString& key) const
{
    // Unlike field(), this tells a field sent empty from one not sent.
    return std::any_of(formFields.cbegin(), formFields.cend(), [&](const auto& f) { return f.first == key; });
}

ScriptedServer::ScriptedServer(QObject* parent) : QObject(parent)
{
    // No port is given, so the system picks a free one on the loopback address; baseUrl reads it
    // back.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, &ScriptedServer::accept);
}

QString ScriptedServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/?").arg(server_.serverPort());
}

void ScriptedServer::setReply(const QString& requestString, const Reply& reply)
{
    replies_.insert(requestString, reply);
}

void ScriptedServer::setReplyWhere(const QString& requestString, const QString& field, const QString& value,
                                   const Reply& reply)
{
    // Scripting the same request string, field and value again replaces the earlier entry.
    // Otherwise the new one would never be reached, because replyFor returns the first match.
    fieldReplies_.removeIf([&](const FieldReply& scripted) {
        return scripted.requestString == requestString && scripted.field == field && scripted.value == value;
    });
    fieldReplies_.append({requestString, field, value, reply});
}

ScriptedServer::Reply ScriptedServer::replyFor(const Request& request) const
{
    // Field-specific replies are tried in the order they were scripted and beat the plain reply
    // for the request string. With neither, the request gets a 404 text reply.
    for (const FieldReply& scripted : fieldReplies_) {
        if (scripted.requestString == request.requestString &&
            request.field(scripted.field) == scripted.value)
            return scripted.reply;
    }
    return replies_.value(request.requestString, Reply::with("text/plain", "no reply scripted", 404));
}

void ScriptedServer::answerHeld(const QString& requestString, const Reply& reply)
{
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->first == requestString) {
            // The QPointer is null once a held socket was destroyed, such as after the client
            // disconnected. Such entries are dropped without a write. Every entry for the request
            // string is removed, so a second call answers nothing.
            if (it->second)
                send(it->second, reply);
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

void ScriptedServer::accept()
{
    // One newConnection signal can stand for several connections, so all pending ones are taken.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { buffers_.remove(socket); });
    }
}

void ScriptedServer::readFrom(QTcpSocket* socket)
{
    // A request can arrive in pieces, so bytes collect per socket across readyRead signals.
    // Nothing is parsed until the head's blank line and all Content-Length bytes are in. A head
    // ending at 100 with length 20 waits for 124 bytes.
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf(kHeadEnd);
    if (headEnd < 0)
        return;
    QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.takeFirst().trimmed().split(' ');
    Request request;
    request.headers = parseHeaders(lines);
    // A missing or unreadable length gives 0, so a request without a body is handled as soon as
    // its head is complete.
    const qsizetype length = request.header("content-length").toLongLong();
    const qsizetype bodyStart = headEnd + kHeadEnd.size();
    if (buffer.size() < bodyStart + length)
        return;
    request.method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    const qsizetype query = target.indexOf('?');
    // Only the text after '?' in the target becomes the request string, still encoded; a target
    // without '?' gets a null one.
    request.requestString = query < 0 ? QString() : QString::fromLatin1(target.mid(query + 1));
    request.body = buffer.mid(bodyStart, length);
    // The consumed bytes are removed. Each call handles at most one request, and any later bytes
    // wait for the next readyRead.
    buffer.remove(0, bodyStart + length);
    handle(socket, std::move(request));
}

void ScriptedServer::handle(QTcpSocket* socket, Request request)
{
    const QByteArray type = request.header("content-type");
    // Only the start of the Content-Type is tested, so parameters such as a charset don't get in
    // the way; other types leave formFields and parts empty.
    if (type.startsWith("application/x-www-form-urlencoded"))
        request.formFields = decodeForm(request.body);
    else if (type.startsWith("multipart/form-data"))
        request.parts = decodeMultipart(request.body, parameter(type, "boundary"));
    // The request string is copied before the request is moved into requests_. Held requests are
    // recorded too, so requestCount includes them.
    const QString requestString = request.requestString;
    const Reply reply = replyFor(request);
    requests_.append(std::move(request));
    if (reply.answered)
        send(socket, reply);
    else
        held_.append({requestString, socket});
}

void ScriptedServer::send(QTcpSocket* socket, const Reply& reply)
{
    // A 404 gives the status line "HTTP/1.1 404 Not Found".
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    // Content-Type is left out when the reply has none, as with never().
    if (!reply.contentType.isEmpty())
        head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + reply.body);
    // Every connection ends after one reply; the disconnected connection made in accept then
    // deletes the socket.
    socket->disconnectFromHost();
}

ScriptedServer::Reply ScriptedServer::Reply::png(const QColor& colour, QSize size)
{
    // The solid RGB32 image is encoded to PNG bytes through an in-memory QBuffer.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return with("image/png", data);
}

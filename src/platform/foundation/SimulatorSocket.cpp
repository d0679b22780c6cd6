/*
 * Derives the socket name from the data folder and encodes each message as a compact one-key JSON
 * object. Each message gets its own blocking connection: connect, write, disconnect, with every
 * wait limited to kSendTimeoutMs.
 */
#include "platform/foundation/SimulatorSocket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
constexpr int kSendTimeoutMs = 2000;
}

namespace SimulatorSocket {

QString nameFor(const QString& dataDir)
{
    // The absolute path is used, so relative and absolute spellings of one folder give the same
    // name.
    const QByteArray folder = QDir(dataDir).absolutePath().toUtf8();
    const QString name =
        QStringLiteral("rebate-client-") +
        QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the bare name goes to QLocalSocket, which places it by its own
    // platform rules.
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

QByteArray pushMessage(const QJsonObject& payload)
{
    return QJsonDocument(QJsonObject{{kPush, payload}}).toJson(QJsonDocument::Compact);
}

QByteArray openUrlMessage(const QString& url)
{
    return QJsonDocument(QJsonObject{{kOpenUrl, url}}).toJson(QJsonDocument::Compact);
}

bool send(const QString& name, const QByteArray& message)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kSendTimeoutMs))
        return false;
    socket.write(message);
    // The result is taken before disconnecting, so a slow disconnect does not change what send
    // returns.
    const bool written = socket.waitForBytesWritten(kSendTimeoutMs);
    socket.disconnectFromServer();
    // The wait runs only when disconnecting did not finish at once.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kSendTimeoutMs);
    return written;
}

} // namespace SimulatorSocket

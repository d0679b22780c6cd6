/*
 * Receives push payloads and URLs to open over a local socket and hands them to the app delegate
 * as the system would. listen claims the socket name, replacing one left by a process that is
 * gone. accept keeps only peers of the same user and gathers each connection's bytes until it
 * closes. deliver then decodes the JSON and sets the badge, calls the delegate's notification or
 * URL handler, or logs the message as ignored. messageFor builds such a message from command-line
 * options, and launchOptionsFor turns one into launch options.
 */
#include "app/SimulatorInbox.h"

#include "app/AppDelegate.h"
#include "app/LaunchOptions.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/SimulatorSocket.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace {
using SimulatorSocket::kOpenUrl;
using SimulatorSocket::kPush;
// How long the probe in listen waits to reach a server already holding the name.
constexpr int kSendTimeoutMs = 2000;

// Asks the kernel for the credentials of the process at the other end (SO_PEERCRED) and compares
// its user id with this process's; a failed query counts as another user.
bool sameUser(const QLocalSocket* socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) ==
               0 &&
           peer.uid == getuid();
}

// error must point to a string; it is set only when the file cannot be opened or its contents do
// not parse to a JSON object.
std::optional<QByteArray> pushMessage(const QString& file, QString* error)
{
    QFile payload(file);
    if (!payload.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the push file %1").arg(file);
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(payload.readAll());
    if (!document.isObject()) {
        *error = QStringLiteral("the push file %1 holds no JSON object").arg(file);
        return std::nullopt;
    }
    return SimulatorSocket::pushMessage(document.object());
}
} // namespace

SimulatorInbox::SimulatorInbox(AppDelegate* delegate) : delegate_(delegate)
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection())
            accept(socket);
    });
}

std::optional<QByteArray> SimulatorInbox::messageFor(const LaunchOptions& options, QString* error)
{
    // A push file wins when both options are given.
    if (!options.pushFile.isEmpty())
        return pushMessage(options.pushFile, error);
    if (!options.openUrl.isEmpty())
        return SimulatorSocket::openUrlMessage(options.openUrl);
    return std::nullopt;
}

QVariantMap SimulatorInbox::launchOptionsFor(const QByteArray& message)
{
    const QJsonObject object = QJsonDocument::fromJson(message).object();
    if (object.value(kPush).isObject())
        return {{QStringLiteral("UIApplicationLaunchOptionsRemoteNotificationKey"),
                 object.value(kPush).toObject().toVariantMap()}};
    if (object.value(kOpenUrl).isString())
        return {
            {QStringLiteral("UIApplicationLaunchOptionsURLKey"), QUrl(object.value(kOpenUrl).toString())}};
    return {};
}

bool SimulatorInbox::listen(const QString& name)
{
    if (server_.listen(name))
        return true;
    QLocalSocket probe;
    probe.connectToServer(name);
    // A server answered, so a running app owns the name and keeps it.
    if (probe.waitForConnected(kSendTimeoutMs))
        return false;
    // No answer: the socket file is stale, so it is removed before the second try.
    QLocalServer::removeServer(name);
    return server_.listen(name);
}

void SimulatorInbox::deliver(const QByteArray& message)
{
    const QJsonObject object = QJsonDocument::fromJson(message).object();
    if (object.value(kPush).isObject()) {
        const QJsonObject payload = object.value(kPush).toObject();
        // The system, not the app, shows the payload's badge.
        const QJsonValue badge =
            payload.value(QStringLiteral("aps")).toObject().value(QStringLiteral("badge"));
        if (badge.isDouble())
            Application::shared().setApplicationIconBadgeNumber(badge.toInt());
        delegate_->didReceiveRemoteNotification(payload.toVariantMap(), [](AppDelegate::FetchResult) {});
    } else if (object.value(kOpenUrl).isString()) {
        delegate_->openURL(QUrl(object.value(kOpenUrl).toString()), QVariantMap{});
    } else {
        Log::write(QStringLiteral("simulator message ignored"));
    }
}

void SimulatorInbox::accept(QLocalSocket* socket)
{
    socket->setParent(this);
    if (!sameUser(socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Shared by both handlers, since the message is only complete when the sender disconnects.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [socket, buffer] { *buffer += socket->readAll(); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        socket->deleteLater();
        deliver(*buffer);
    });
}

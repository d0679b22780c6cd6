#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QVariantMap>
#include <optional>

class AppDelegate;
class QLocalSocket;
struct LaunchOptions;

// Notifications and returning addresses handed to the running app from its command line or from
// rebate-sandbox, as a phone simulator hands them, over the simulator socket (open to its owner only).
class SimulatorInbox : public QObject
{
public:
    explicit SimulatorInbox(AppDelegate* delegate);

    // The message that --push or --open-url ask for; nothing when neither is given. A push file that
    // is no JSON object sets error.
    static std::optional<QByteArray> messageFor(const LaunchOptions& options, QString* error);
    // What a launch caused by the message carries.
    static QVariantMap launchOptionsFor(const QByteArray& message);

    // A stale socket left by a killed app is replaced; a living app keeps its own.
    bool listen(const QString& name);
    void deliver(const QByteArray& message);

private:
    void accept(QLocalSocket* socket);

    AppDelegate* delegate_;
    QLocalServer server_;
};

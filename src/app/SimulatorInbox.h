#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QVariantMap>
#include <optional>

class AppDelegate;
class QLocalSocket;
struct LaunchOptions;

// Notifications and returning addresses handed to the running app from its command line, as a
// phone simulator hands them. One JSON message per connection, {"push": {...}} or
// {"openUrl": "..."}, to a local socket named after the data folder (two folders never talk to
// each other) in the user's runtime folder, open to its owner only.
class SimulatorInbox : public QObject
{
public:
    explicit SimulatorInbox(AppDelegate* delegate);

    static QString serverName(const QString& dataDir);
    // The message that --push or --open-url ask for; nothing when neither is given. A push file that
    // is no JSON object sets error.
    static std::optional<QByteArray> messageFor(const LaunchOptions& options, QString* error);
    // Hands the message to an app already listening on the name; false when none answers.
    static bool send(const QString& name, const QByteArray& message);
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

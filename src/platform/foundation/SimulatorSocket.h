#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// How notifications and returning addresses reach a running app, as a phone simulator hands them:
// one JSON message per connection, {"push": {...}} or {"openUrl": "..."}, to a local socket named
// after the app's data folder (two folders never talk to each other) in the user's runtime folder.
namespace SimulatorSocket {

inline const QString kPush = QStringLiteral("push");
inline const QString kOpenUrl = QStringLiteral("openUrl");

QString nameFor(const QString& dataDir);
QByteArray pushMessage(const QJsonObject& payload);
QByteArray openUrlMessage(const QString& url);
// Hands the message to an app listening on the name; false when none answers.
bool send(const QString& name, const QByteArray& message);

} // namespace SimulatorSocket

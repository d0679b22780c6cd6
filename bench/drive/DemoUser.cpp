/*
 * Writes defaults.json in the given data folder as a one-key JSON object holding the demo token
 * under accessToken, replacing whatever the file held.
 */
#include "drive/DemoUser.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace DemoUser {

void logIn(const QString& appDataDir)
{
    QFile defaults(QDir(appDataDir).filePath(QStringLiteral("defaults.json")));
    defaults.open(QIODevice::WriteOnly);
    defaults.write(QJsonDocument(QJsonObject{{QStringLiteral("accessToken"), kToken}}).toJson());
}

} // namespace DemoUser

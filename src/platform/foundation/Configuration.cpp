/*
 * Resolves a key through four layers in order: command-line overrides, then the environment, then
 * the loaded file, then the built-in default. The environment name is derived from the key on each
 * lookup.
 */
#include "platform/foundation/Configuration.h"

#include "platform/foundation/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

Configuration& Configuration::shared()
{
    static Configuration configuration;
    return configuration;
}

// Example: "baseUrl" becomes REBATE_ plus BASE, then "_" before the upper-case U, then URL, giving
// REBATE_BASE_URL. A leading capital gives a double underscore.
QString Configuration::environmentName(const QString& key)
{
    QString name = QStringLiteral("REBATE_");
    for (const QChar c : key) {
        if (c.isUpper())
            name += u'_';
        name += c.toUpper();
    }
    return name;
}

QString Configuration::value(const QString& key, const QString& builtIn) const
{
    // Presence is tested, not emptiness, so an override set to "" still wins.
    if (overrides_.contains(key))
        return overrides_.value(key);
    const QByteArray fromEnvironment = qgetenv(environmentName(key).toLatin1().constData());
    // An empty environment variable counts as unset and falls through to the file.
    if (!fromEnvironment.isEmpty())
        return QString::fromUtf8(fromEnvironment);
    return file_.value(key, builtIn);
}

QString Configuration::secret(const QString& key, const QString& builtIn) const
{
    const QString result = value(key, builtIn);
    // The value is registered whichever layer supplied it, the built-in default included.
    Log::registerSecret(result);
    return result;
}

bool Configuration::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        file_.insert(it.key(), it.value().toVariant().toString());
    return true;
}

void Configuration::clear()
{
    file_.clear();
    // The environment layer is untouched; only the file and override layers are emptied.
    overrides_.clear();
}

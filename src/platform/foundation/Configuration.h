#pragma once

#include <QHash>
#include <QString>

// The app's settings: each key has a built-in default, which a settings file (a JSON object of
// texts) overrides, which the environment overrides ("baseUrl" is read from REBATE_BASE_URL), which
// a value set by the command line overrides.
class Configuration
{
public:
    static Configuration& shared();

    QString value(const QString& key, const QString& builtIn) const;
    // Keys marked secret are registered with the log so that their values are never written.
    QString secret(const QString& key, const QString& builtIn) const;
    bool loadFile(const QString& path);
    void set(const QString& key, const QString& value) { overrides_.insert(key, value); }
    void clear();

    static QString environmentName(const QString& key);

private:
    QHash<QString, QString> file_;
    QHash<QString, QString> overrides_;
};

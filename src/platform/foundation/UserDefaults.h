#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Typed values kept in a JSON file of the app's data folder. Every change is written at once and
// atomically, readable only by its owner. A damaged file is set aside; after a damaged or unreadable
// file the store starts empty and the log names the file.
class UserDefaults
{
public:
    // A store backed by the file "defaults.json" in the folder (created when missing).
    explicit UserDefaults(const QString& directory);

    static UserDefaults& standardUserDefaults();
    // Points the standard store at a folder (the app's data folder, or a test's own) and loads it.
    static void setStandardDirectory(const QString& directory);

    QVariant objectForKey(const QString& key) const;
    bool hasKey(const QString& key) const { return values_.contains(key); }
    // A text, or a number written as text; a null QString when missing or of another kind.
    QString stringForKey(const QString& key) const;
    qint64 integerForKey(const QString& key) const;
    double doubleForKey(const QString& key) const;
    float floatForKey(const QString& key) const { return static_cast<float>(doubleForKey(key)); }
    bool boolForKey(const QString& key) const;
    QByteArray dataForKey(const QString& key) const;
    QVariantList arrayForKey(const QString& key) const;
    QVariantMap dictionaryForKey(const QString& key) const;

    // An invalid or null value removes the key, as storing nil does.
    void setObject(const QVariant& value, const QString& key);
    void removeObjectForKey(const QString& key);
    // Writes are immediate; this only reports whether the last write succeeded.
    bool synchronize() const { return lastWriteOk_; }

    QString filePath() const { return path_; }

private:
    void load();
    void save();

    QString path_;
    QVariantMap values_;
    bool lastWriteOk_ = true;
};

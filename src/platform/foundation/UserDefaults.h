#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

// Typed values kept in a JSON file of the app's data folder, written atomically, readable only by its
// owner. Reads see every change at once; the changes of one turn of the event loop (a profile reply sets
// a dozen keys) reach the file together at the end of that turn, and whatever is still pending is written
// when the store goes (the app's quit), so nothing is lost and no frame waits on the disk for each key.
// Storing a value the store already holds writes nothing. A damaged file is set aside; after a damaged
// or unreadable file the store starts empty and the log names the file.
class UserDefaults
{
public:
    // A store backed by the file "defaults.json" in the folder (created when missing).
    explicit UserDefaults(const QString& directory);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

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
    // Writes what is pending now; false when the file could not be written.
    bool synchronize();

    QString filePath() const { return path_; }

private:
    void load();
    void save();
    // Saves once at the end of this turn of the event loop, whatever else changes meanwhile.
    void saveSoon();

    QString path_;
    QVariantMap values_;
    bool lastWriteOk_ = true;
    bool pending_ = false;
    // The context of the pending save: it falls silent when the store goes first.
    std::unique_ptr<QObject> turn_ = std::make_unique<QObject>();
};

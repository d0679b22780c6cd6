/*
 * Holds every value in one QVariantMap that mirrors a JSON file. encode and decode convert between
 * the two, and byte arrays become a one-key object tagged with kDataTag. Setters change the map
 * and call saveSoon, which queues at most one synchronize per turn, and save writes the whole map
 * through QSaveFile. The standard store sits in a function-local unique_ptr, created on first use
 * and replaceable.
 */
#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <memory>

namespace {
// Byte values have no JSON form of their own; they travel as a tagged Base64 text.
const QString kDataTag = QStringLiteral("$data");

QJsonValue encode(const QVariant& value)
{
    // For example, the bytes "ab" become {"$data": "YWI="}.
    if (value.typeId() == QMetaType::QByteArray)
        return QJsonObject{{kDataTag, QString::fromLatin1(value.toByteArray().toBase64())}};
    if (value.typeId() == QMetaType::QVariantMap) {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object.insert(it.key(), encode(it.value()));
        return object;
    }
    // A QStringList is written as an array, so after a reload it reads back as a QVariantList.
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        QJsonArray array;
        for (const QVariant& element : value.toList())
            array.append(encode(element));
        return array;
    }
    return QJsonValue::fromVariant(value);
}

QVariant decode(const QJsonValue& value)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // Only an object whose one and only key is the tag decodes as bytes; any other object
        // decodes as a map.
        if (object.size() == 1 && object.contains(kDataTag))
            return QByteArray::fromBase64(object.value(kDataTag).toString().toLatin1());
        QVariantMap map;
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), decode(it.value()));
        return map;
    }
    if (value.isArray()) {
        QVariantList list;
        for (const QJsonValue& element : value.toArray())
            list.append(decode(element));
        return list;
    }
    // JSON numbers come back as doubles, so an integer stored before a reload reads as a Double
    // after it.
    return value.toVariant();
}

std::unique_ptr<UserDefaults>& standardStore()
{
    static std::unique_ptr<UserDefaults> store;
    return store;
}
} // namespace

UserDefaults::UserDefaults(const QString& directory)
    : path_(QDir(directory).filePath(QStringLiteral("defaults.json")))
{
    // The folder is created now so that the later save can create its file in it.
    QDir().mkpath(directory);
    load();
}

UserDefaults::~UserDefaults()
{
    // Pending changes are written here; turn_ is destroyed after this body, which drops the queued
    // save.
    synchronize();
}

UserDefaults& UserDefaults::standardUserDefaults()
{
    std::unique_ptr<UserDefaults>& store = standardStore();
    if (!store)
        store = std::make_unique<UserDefaults>(AppDirectories::dataDirectory());
    return *store;
}

void UserDefaults::setStandardDirectory(const QString& directory)
{
    // The new store is built and loaded before the old one is destroyed and writes its own pending
    // changes.
    standardStore() = std::make_unique<UserDefaults>(directory);
}

void UserDefaults::load()
{
    QFile file(path_);
    // A missing file leaves the store empty and logs nothing.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        Log::write(QStringLiteral("user defaults not read from %1: %2").arg(path_, file.errorString()));
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    // A parse error or a top level that is not an object sets the file aside under a
    // millisecond-stamped name, so later saves do not overwrite it.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const QString aside =
            path_ + QStringLiteral(".damaged-") + QString::number(QDateTime::currentMSecsSinceEpoch());
        QFile::rename(path_, aside);
        Log::write(QStringLiteral("user defaults in %1 damaged, set aside as %2").arg(path_, aside));
        return;
    }
    values_ = decode(document.object()).toMap();
}

void UserDefaults::saveSoon()
{
    // Without an application object there is no event loop to run a queued save, so the write
    // happens at once.
    if (!QCoreApplication::instance()) {
        save();
        return;
    }
    // While a save is queued, further changes ride on it.
    if (pending_)
        return;
    pending_ = true;
    MainQueue::async(turn_.get(), [this] { synchronize(); });
}

bool UserDefaults::synchronize()
{
    // With nothing pending this writes nothing and returns the previous write's result.
    if (pending_)
        save();
    return lastWriteOk_;
}

void UserDefaults::save()
{
    pending_ = false;
    QSaveFile file(path_);
    // The chain stops at its first failure, and only commit puts the new file in place of the old.
    // Permissions are set before any content is written.
    lastWriteOk_ = file.open(QIODevice::WriteOnly) &&
                   file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                   file.write(QJsonDocument(encode(values_).toObject()).toJson()) >= 0 && file.commit();
    if (!lastWriteOk_)
        Log::write(QStringLiteral("user defaults not written: %1").arg(file.errorString()));
}

QVariant UserDefaults::objectForKey(const QString& key) const
{
    return values_.value(key);
}

QString UserDefaults::stringForKey(const QString& key) const
{
    const QVariant value = values_.value(key);
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        // Integers and bools go through double in shortest form: 3 gives "3", true gives "1", 0.5
        // gives "0.5".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return {};
    }
}

qint64 UserDefaults::integerForKey(const QString& key) const
{
    // The value truncates toward zero: 2.9 gives 2, and the text "12" gives 12.
    return static_cast<qint64>(doubleForKey(key));
}

double UserDefaults::doubleForKey(const QString& key) const
{
    const QVariant value = values_.value(key);
    if (value.typeId() == QMetaType::QString)
        return value.toString().trimmed().toDouble();
    return value.canConvert<double>() ? value.toDouble() : 0.0;
}

bool UserDefaults::boolForKey(const QString& key) const
{
    const QVariant value = values_.value(key);
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        // "Yes" and "TRUE" read as true, as does any nonzero integer text; "1.5" fails toInt and
        // reads as false.
        return text == QLatin1String("yes") || text == QLatin1String("true") || text.toInt() != 0;
    }
    return value.toBool();
}

QByteArray UserDefaults::dataForKey(const QString& key) const
{
    const QVariant value = values_.value(key);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

QVariantList UserDefaults::arrayForKey(const QString& key) const
{
    const QVariant value = values_.value(key);
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

QVariantMap UserDefaults::dictionaryForKey(const QString& key) const
{
    const QVariant value = values_.value(key);
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

void UserDefaults::setObject(const QVariant& value, const QString& key)
{
    // Invalid, null and nullptr values all remove the key.
    if (!value.isValid() || value.isNull() || value.typeId() == QMetaType::Nullptr) {
        removeObjectForKey(key);
        return;
    }
    const auto held = values_.constFind(key);
    // The type check means a value of another type is stored and written even when QVariant
    // compares it equal, such as int 1 over double 1.0.
    if (held != values_.cend() && held->typeId() == value.typeId() && *held == value)
        return;
    values_.insert(key, value);
    saveSoon();
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    // Removing a key that is absent writes nothing.
    if (values_.remove(key) > 0)
        saveSoon();
}

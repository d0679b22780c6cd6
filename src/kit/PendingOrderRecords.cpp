#include "kit/PendingOrderRecords.h"

#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
const QString kOid = QStringLiteral("oid");
const QString kToken = QStringLiteral("token");
} // namespace

PendingOrderRecords::Cache& PendingOrderRecords::cache()
{
    static Cache loaded;
    return loaded;
}

QString PendingOrderRecords::path()
{
    return QDir(AppDirectories::dataDirectory()).filePath(QStringLiteral("pending-order-records.json"));
}

QList<PendingOrderRecords::Record> PendingOrderRecords::all()
{
    // Read once per data folder: every reply of the app asks, and the file changes only through here.
    const QString file = path();
    if (cache().path != file)
        cache() = {file, read(file)};
    return cache().records;
}

QList<PendingOrderRecords::Record> PendingOrderRecords::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Record> records;
    for (const QJsonValue& entry : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject object = entry.toObject();
        const Record record{object.value(kOid).toString(), object.value(kToken).toString()};
        if (!record.oid.isEmpty())
            records.append(record);
    }
    return records;
}

void PendingOrderRecords::add(const Record& record)
{
    QList<Record> records = all();
    if (records.contains(record))
        return;
    records.append(record);
    save(records);
}

void PendingOrderRecords::remove(const Record& record)
{
    QList<Record> records = all();
    if (records.removeAll(record) > 0)
        save(records);
}

void PendingOrderRecords::save(const QList<Record>& records)
{
    cache() = {path(), records};
    QJsonArray array;
    for (const Record& record : records)
        array.append(QJsonObject{{kOid, record.oid}, {kToken, record.token}});
    QDir().mkpath(AppDirectories::dataDirectory());
    QSaveFile file(path());
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(QJsonDocument(array).toJson(QJsonDocument::Compact)) >= 0 &&
                         file.commit();
    if (!written)
        Log::write(QStringLiteral("pending order records not written: %1").arg(file.errorString()));
}

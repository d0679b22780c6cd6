/*
 * Keeps the pending order records as a JSON array in the data folder, behind an in-memory cache
 * tied to the file's path. entries() reads the file only when the path differs from the cached
 * one. add, remove and countRefusal each copy the cached list, change the copy and hand it to
 * save, which replaces the cache before writing the file through QSaveFile. Records match only
 * when both oid and token are equal.
 */
#include "kit/PendingOrderRecords.h"

#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

namespace {
const QString kOid = QStringLiteral("oid");
const QString kToken = QStringLiteral("token");
const QString kRefusals = QStringLiteral("refusals");
} // namespace

PendingOrderRecords::Cache& PendingOrderRecords::cache()
{
    // A function-local static, so the process has one cache and it is built on the first call.
    static Cache loaded;
    return loaded;
}

QString PendingOrderRecords::path()
{
    return QDir(AppDirectories::dataDirectory()).filePath(QStringLiteral("pending-order-records.json"));
}

const QList<PendingOrderRecords::Entry>& PendingOrderRecords::entries()
{
    // Read once per data folder: the file changes only through here.
    const QString file = path();
    // A changed data folder swaps in a fresh read of the new file; the old folder's entries are
    // not carried over.
    if (cache().path != file)
        cache() = {file, read(file)};
    return cache().entries;
}

QList<PendingOrderRecords::Record> PendingOrderRecords::all()
{
    QList<Record> records;
    for (const Entry& entry : entries())
        records.append(entry.record);
    return records;
}

QList<PendingOrderRecords::Entry> PendingOrderRecords::read(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as no entries.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    // Text that is not JSON, or a document that is not an array, gives an empty array and so no
    // entries; an object without "refusals" reads as 0 through toInt.
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject object = value.toObject();
        const Entry entry{{object.value(kOid).toString(), object.value(kToken).toString()},
                          object.value(kRefusals).toInt()};
        // Objects without an oid are dropped on reading.
        if (!entry.record.oid.isEmpty())
            entries.append(entry);
    }
    return entries;
}

void PendingOrderRecords::add(const Record& record)
{
    // A record already kept is left as it is, so its refusal count is not reset to 0.
    if (all().contains(record))
        return;
    QList<Entry> updated = entries();
    updated.append({record, 0});
    save(updated);
}

void PendingOrderRecords::remove(const Record& record)
{
    QList<Entry> updated = entries();
    // removeIf drops every matching entry; the file is written only when at least one matched.
    if (updated.removeIf([&](const Entry& entry) { return entry.record == record; }) > 0)
        save(updated);
}

int PendingOrderRecords::countRefusal(const Record& record)
{
    QList<Entry> updated = entries();
    const auto kept = std::find_if(updated.begin(), updated.end(),
                                   [&](const Entry& entry) { return entry.record == record; });
    // A record not kept counts nothing and writes nothing.
    if (kept == updated.end())
        return 0;
    // The count grows in the copy, which is then saved: a record at 2 refusals goes to 3, is
    // written and 3 is returned.
    const int refusals = ++kept->refusals;
    save(updated);
    return refusals;
}

void PendingOrderRecords::save(const QList<Entry>& entries)
{
    // The cache takes the new list before the write, so this run sees the change even when the
    // file could not be written.
    cache() = {path(), entries};
    QJsonArray array;
    for (const Entry& entry : entries)
        array.append(
            QJsonObject{{kOid, entry.record.oid}, {kToken, entry.record.token}, {kRefusals, entry.refusals}});
    // Creates the data folder if it is missing, since the save file cannot open inside a folder
    // that does not exist.
    QDir().mkpath(AppDirectories::dataDirectory());
    QSaveFile file(path());
    // The steps short-circuit: commit runs only when open, the owner-only permissions and the
    // write all succeeded. A save file that is never committed replaces nothing, so a failure
    // leaves the previous file in place.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(QJsonDocument(array).toJson(QJsonDocument::Compact)) >= 0 &&
                         file.commit();
    if (!written)
        Log::write(QStringLiteral("pending order records not written: %1").arg(file.errorString()));
}

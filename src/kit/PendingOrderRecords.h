#pragma once

#include <QList>
#include <QString>

// The order records the service has not accepted yet, kept in the app's data folder so that a paid
// order is not lost to a dead network or the app being closed. Each keeps the number of launches at
// which the service refused it; files of older versions have none, which reads as none. The file
// holds the login token of each record (the order belongs to that user), so only the owner may read it.
class PendingOrderRecords
{
public:
    struct Record
    {
        // The cleaned "oid" text.
        QString oid;
        QString token;

        bool operator==(const Record&) const = default;
    };

    static QList<Record> all();
    // Keeps the record once, however often it fails, with the refusals it has.
    static void add(const Record& record);
    static void remove(const Record& record);
    // Counts one more refusal of a kept record and returns its refusals so far; 0 for one not kept.
    static int countRefusal(const Record& record);

private:
    struct Entry
    {
        Record record;
        int refusals = 0;
    };

    struct Cache
    {
        QString path;
        QList<Entry> entries;
    };

    static Cache& cache();
    static QString path();
    static const QList<Entry>& entries();
    static QList<Entry> read(const QString& path);
    static void save(const QList<Entry>& entries);
};

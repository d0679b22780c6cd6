#pragma once

#include <QList>
#include <QString>

// The order records the service has not accepted yet, kept in the app's data folder so that a paid
// order is never lost: not to a dead network, a refusal or the app being closed. The file holds the
// login token of each record (the order belongs to that user), so only the owner may read it.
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
    // Keeps the record once, however often it fails.
    static void add(const Record& record);
    static void remove(const Record& record);

private:
    struct Cache
    {
        QString path;
        QList<Record> records;
    };

    static Cache& cache();
    static QString path();
    static QList<Record> read(const QString& path);
    static void save(const QList<Record>& records);
};

/*
 * Opens a SQLite file under a connection name unique to each object. It narrows the file's rights
 * before SQLite touches it, turns on foreign keys, then applies every schema step beyond the
 * file's user_version. Each step runs in one transaction together with its user_version bump, so a
 * failed step leaves the file at the last complete version. The destructor closes and removes the
 * named connection.
 */
#include "sandbox/data/SandboxDatabase.h"

#include "sandbox/core/OwnerOnly.h"
#include "sandbox/data/Schema.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QString nextConnectionName()
{
    // Static and atomic, so every object in the process gets its own name: rebate-sandbox-0,
    // rebate-sandbox-1 and so on.
    static QAtomicInt counter;
    return QStringLiteral("rebate-sandbox-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Every right beyond owner read and write; any of them on the file means it is wider than 0600.
constexpr QFileDevice::Permissions kWider =
    QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// The file holds password and token digests: it is created with mode 0600, and a file found with
// wider rights is narrowed to that. SQLite gives its journal files the rights of the database file.
bool keepOwnerOnly(const QString& path, QString* error)
{
    QFile file(path);
    // Creating the file here, before SQLite does, gives it mode 0600 from the start.
    if (!file.exists() && !file.open(QIODevice::WriteOnly, kOwnerOnlyFile)) {
        *error = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
        return false;
    }
    if ((file.permissions() & kWider) && !file.setPermissions(kOwnerOnlyFile)) {
        *error = QStringLiteral("cannot make %1 owner-only: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool run(QSqlDatabase& db, const QString& statement, QString* error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    *error = query.lastError().text();
    return false;
}
} // namespace

SandboxDatabase::SandboxDatabase() : connectionName_(nextConnectionName()) {}

SandboxDatabase::~SandboxDatabase()
{
    {
        // The handle is scoped so that it is released before removeDatabase(), which Qt expects to
        // find no handles of the connection still alive.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

bool SandboxDatabase::open(const QString& path, QString* error)
{
    if (!keepOwnerOnly(path, error))
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path);
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    // SQLite turns foreign keys on per connection and off by default; the schema's ON DELETE
    // CASCADE clauses depend on this.
    return run(db, QStringLiteral("PRAGMA foreign_keys = ON"), error) && migrate(error);
}

QSqlDatabase SandboxDatabase::handle() const
{
    return QSqlDatabase::database(connectionName_, false);
}

int SandboxDatabase::schemaVersion() const
{
    QSqlQuery query(handle());
    // -1 means the version could not be read; a new file reads 0.
    return query.exec(QStringLiteral("PRAGMA user_version")) && query.next() ? query.value(0).toInt() : -1;
}

bool SandboxDatabase::migrate(QString* error)
{
    QSqlDatabase db = handle();
    const QList<QStringList>& steps = Schema::steps();
    const int current = schemaVersion();
    if (current < 0) {
        *error = QStringLiteral("cannot read the schema version");
        return false;
    }
    // A file at version 3 with five steps runs the steps at indexes 3 and 4 and ends at
    // user_version 5.
    for (int version = current; version < steps.size(); ++version) {
        bool done = db.transaction();
        for (const QString& statement : steps.at(version))
            done = done && run(db, statement, error);
        // PRAGMA takes no bound parameters; the version is our own number.
        done = done && run(db, QStringLiteral("PRAGMA user_version = %1").arg(version + 1), error);
        if (!done || !db.commit()) {
            db.rollback();
            // A statement's own error is kept; only a failed begin or commit falls back to the
            // database's last error.
            if (error->isEmpty())
                *error = db.lastError().text();
            return false;
        }
    }
    return true;
}

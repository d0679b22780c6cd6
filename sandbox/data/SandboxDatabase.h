#pragma once

#include <QSqlDatabase>
#include <QString>

// The sandbox's SQLite file under the data folder, brought up to the newest schema on opening and
// readable by its owner only.
class SandboxDatabase
{
public:
    SandboxDatabase();
    ~SandboxDatabase();
    SandboxDatabase(const SandboxDatabase&) = delete;
    SandboxDatabase& operator=(const SandboxDatabase&) = delete;

    bool open(const QString& path, QString* error);
    QSqlDatabase handle() const;
    int schemaVersion() const;

private:
    bool migrate(QString* error);

    QString connectionName_;
};

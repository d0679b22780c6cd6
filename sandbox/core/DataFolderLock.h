#pragma once

#include <QString>

// Holds a data folder for one sandbox while it runs: two on one folder would empty and number each
// other's spilled files and write one database at once. The lock is the system's own (flock on a file
// in the folder), so it goes with the process however that ends.
class DataFolderLock
{
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder, made if it does not exist; false with the reason in error when another sandbox
    // holds it or the lock file cannot be made.
    bool take(const QString& folder, QString* error);

private:
    int descriptor_ = -1;
};

#pragma once

#include <QString>
#include <QtGlobal>

// The folder where bodies and answers that do not fit in memory wait in temporary files, the
// sandbox's user's alone (0700, its files 0600) as the database is. The files together stay within a
// bound and never take the file system's last room, which the database needs: a file takes room
// before it grows and gives it back when it goes.
class SpillFolder
{
public:
    // Room the files leave free on the file system, for the database, its journal and the pictures.
    static constexpr qint64 kKeptFree = 8 * 1024 * 1024;

    SpillFolder(QString path, qint64 bound);

    // Empties the folder of what a sandbox stopped midway left there and makes it the user's alone;
    // false when it cannot be made.
    bool prepare() const;
    // A path in the folder that no file has had yet.
    QString newPath();
    bool hasRoomFor(qint64 bytes) const;
    // Takes room for so many bytes more; false, taking none, when they do not fit.
    bool take(qint64 bytes);
    void giveBack(qint64 bytes) { taken_ -= bytes; }
    qint64 taken() const { return taken_; }

private:
    qint64 freeOnDisk() const;

    QString path_;
    qint64 bound_;
    qint64 taken_ = 0;
    quint64 named_ = 0;
};

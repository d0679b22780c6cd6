/*
 * Counts the bytes its files have reserved, checks each new reservation against both the bound and
 * the disk's free space, and hands out numbered file names.
 */
#include "sandbox/core/SpillFolder.h"

#include "sandbox/core/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <sys/statvfs.h>

SpillFolder::SpillFolder(QString path, qint64 bound) : path_(std::move(path)), bound_(bound) {}

bool SpillFolder::prepare() const
{
    QDir folder(path_);
    // removeRecursively() also succeeds when the folder does not exist yet, so a first run passes.
    return folder.removeRecursively() && QDir().mkpath(path_) &&
           QFile::setPermissions(path_, kOwnerOnlyFolder);
}

QString SpillFolder::newPath()
{
    // Names run 1, 2, 3 for the life of this object; prepare() empties the folder first, so they
    // never meet old files.
    return path_ + QLatin1Char('/') + QString::number(++named_);
}

bool SpillFolder::hasRoomFor(qint64 bytes) const
{
    // With a bound of 64 MiB and 60 MiB taken, a 5 MiB request fails; a failed statvfs reads as 0
    // free, so every request fails.
    return taken_ + bytes <= bound_ && freeOnDisk() - bytes >= kKeptFree;
}

bool SpillFolder::take(qint64 bytes)
{
    if (!hasRoomFor(bytes))
        return false;
    taken_ += bytes;
    return true;
}

// What an unprivileged writer may still write there; none when it cannot be told.
qint64 SpillFolder::freeOnDisk() const
{
    struct statvfs disk
    {
    };
    if (::statvfs(QFile::encodeName(path_).constData(), &disk) != 0)
        return 0;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

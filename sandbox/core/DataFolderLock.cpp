/*
 * Keeps one process per data folder by holding an exclusive flock on its "sandbox.lock" file. The
 * lock lasts as long as the descriptor stays open, which is until the object is destroyed.
 */
#include "sandbox/core/DataFolderLock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolderLock::~DataFolderLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool DataFolderLock::take(const QString& folder, QString* error)
{
    // The folder is created first; if that fails, the open below reports the error.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("sandbox.lock"));
    // O_CLOEXEC keeps child processes from inheriting the descriptor and with it the lock.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Non-blocking, so a busy folder fails at once instead of waiting. A call cut short by a
    // signal is retried.
    int locked = 0;
    do
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int reason = errno;
        *error = reason == EWOULDBLOCK
                     ? QStringLiteral("the data folder %1 is in use by another rebate-sandbox").arg(folder)
                     : QStringLiteral("cannot lock %1: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(reason)));
        ::close(descriptor);
        // The descriptor is closed on failure, so a failed take holds nothing. The error pointer
        // is written on every failure, so it must not be null.
        return false;
    }
    // Kept open on success; the destructor's close releases the lock.
    descriptor_ = descriptor;
    return true;
}

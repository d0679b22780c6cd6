/*
 * Each object owns one path in a SpillFolder together with the room reserved for it. A move hands
 * both over; destruction or move-assignment deletes the file and returns its room to the folder.
 */
#include "sandbox/core/SpillFile.h"

#include "sandbox/core/OwnerOnly.h"
#include "sandbox/core/SpillFolder.h"

#include <QFile>
#include <utility>

SpillFile::SpillFile(std::shared_ptr<SpillFolder> folder)
    : folder_(std::move(folder)), path_(folder_->newPath())
{
}

SpillFile::~SpillFile()
{
    remove();
}

// The moved-from object is left with an empty path, so its remove() does nothing.
SpillFile::SpillFile(SpillFile&& other) noexcept
    : folder_(std::move(other.folder_)), path_(std::exchange(other.path_, {})),
      room_(std::exchange(other.room_, 0))
{
}

SpillFile& SpillFile::operator=(SpillFile&& other) noexcept
{
    if (this != &other) {
        // The file this object held is deleted and its room returned before it takes over the
        // other's.
        remove();
        folder_ = std::move(other.folder_);
        path_ = std::exchange(other.path_, {});
        room_ = std::exchange(other.room_, 0);
    }
    return *this;
}

bool SpillFile::grow(qint64 bytes)
{
    // Room is reserved before data is written; on refusal room_ stays as it was.
    if (!folder_->take(bytes))
        return false;
    room_ += bytes;
    return true;
}

bool SpillFile::openToAppend(QFile& file) const
{
    file.setFileName(path_);
    return file.open(QIODevice::WriteOnly | QIODevice::Append, kOwnerOnlyFile);
}

void SpillFile::remove()
{
    if (path_.isEmpty())
        return;
    QFile::remove(std::exchange(path_, {}));
    folder_->giveBack(std::exchange(room_, 0));
}

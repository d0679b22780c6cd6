#pragma once

#include <QString>
#include <memory>

class QFile;
class SpillFolder;

// A temporary file in the spill folder with the room it takes there: when it is let go, it goes and
// gives its room back.
class SpillFile
{
public:
    // Names a new file of the folder; it is made when first opened.
    explicit SpillFile(std::shared_ptr<SpillFolder> folder);
    ~SpillFile();
    SpillFile(SpillFile&& other) noexcept;
    SpillFile& operator=(SpillFile&& other) noexcept;
    SpillFile(const SpillFile&) = delete;
    SpillFile& operator=(const SpillFile&) = delete;

    const QString& path() const { return path_; }
    // Takes room for so many bytes more; false when the folder has none for them.
    bool grow(qint64 bytes);
    // Opens the file to append to, made the user's alone.
    bool openToAppend(QFile& file) const;

private:
    void remove();

    std::shared_ptr<SpillFolder> folder_;
    QString path_;
    qint64 room_ = 0;
};

#pragma once

#include "sandbox/core/SpillFile.h"

#include <QByteArray>
#include <memory>
#include <optional>

class HttpMemoryBudget;
class QIODevice;

// A request's body as it comes: in memory while it is small and the budget has room for it, and past
// that in a temporary file of its own in the spill folder, which goes with the body. Only what has come
// is held, so a client that declares a large body and sends little of it costs next to nothing.
class RequestBody
{
public:
    // The most a body keeps in memory.
    static constexpr qsizetype kLargestInMemory = 16 * 1024;

    enum class Taken {
        Kept,
        // Neither memory nor the spill folder has room for it now.
        NoRoom,
        // Its file could not be written.
        Failed,
    };

    explicit RequestBody(std::shared_ptr<HttpMemoryBudget> budget);
    ~RequestBody();
    RequestBody(RequestBody&& other) noexcept;
    RequestBody& operator=(RequestBody&& other) noexcept;
    RequestBody(const RequestBody&) = delete;
    RequestBody& operator=(const RequestBody&) = delete;

    // Whether a body of so many bytes would find room now, before any of it has come.
    bool hasRoomFor(qint64 bytes) const;
    // Takes at most the bytes wanted of those the device has, leaving the rest there.
    Taken takeFrom(QIODevice& in, qint64 wanted);
    qint64 size() const { return size_; }
    // The whole body, read from its file if it is in one.
    QByteArray bytes() const;

private:
    bool fitsInMemory(qint64 more) const;
    Taken keepInFile(QIODevice& in, qint64 take);
    void clear();

    std::shared_ptr<HttpMemoryBudget> budget_;
    QByteArray memory_;
    std::optional<SpillFile> file_;
    qint64 size_ = 0;
};

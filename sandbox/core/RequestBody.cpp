/*
 * Gathers a request body in memory, charging each byte to the shared budget, until the body would
 * pass kLargestInMemory or the budget refuses. keepInFile then moves what is in memory into a
 * spill file, hands that memory back, and from then on every piece goes straight to the file.
 * size_ counts every byte taken, wherever it sits, so moving memory into the file leaves it
 * unchanged. clear, run by the destructor and by move assignment, hands back whatever memory
 * charge remains.
 */
#include "sandbox/core/RequestBody.h"

#include "sandbox/core/HttpMemoryBudget.h"
#include "sandbox/core/SpillFolder.h"

#include <QFile>
#include <algorithm>
#include <utility>

RequestBody::RequestBody(std::shared_ptr<HttpMemoryBudget> budget) : budget_(std::move(budget)) {}

RequestBody::~RequestBody()
{
    clear();
}

// The budget pointer is copied, not moved, so the emptied source still has a budget when its
// destructor's clear hands back its zero bytes.
RequestBody::RequestBody(RequestBody&& other) noexcept
    : budget_(other.budget_), memory_(std::exchange(other.memory_, {})),
      file_(std::exchange(other.file_, std::nullopt)), size_(std::exchange(other.size_, 0))
{
}

RequestBody& RequestBody::operator=(RequestBody&& other) noexcept
{
    if (this != &other) {
        clear();
        budget_ = other.budget_;
        memory_ = std::exchange(other.memory_, {});
        file_ = std::exchange(other.file_, std::nullopt);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void RequestBody::clear()
{
    // Only memory is charged to the budget; the file's bytes are never counted here.
    budget_->change(-memory_.size());
    memory_ = {};
    file_.reset();
    size_ = 0;
}

bool RequestBody::hasRoomFor(qint64 bytes) const
{
    return fitsInMemory(bytes) || budget_->spillFolder()->hasRoomFor(bytes);
}

bool RequestBody::fitsInMemory(qint64 more) const
{
    return !file_ && size_ + more <= kLargestInMemory && budget_->fits(more);
}

RequestBody::Taken RequestBody::takeFrom(QIODevice& in, qint64 wanted)
{
    // E.g. wanted 100 with 40 available takes 40; nothing available, or nothing wanted, leaves the
    // body as it is.
    const qint64 take = std::min(wanted, in.bytesAvailable());
    if (take <= 0)
        return Taken::Kept;
    if (!fitsInMemory(take))
        return keepInFile(in, take);
    const qsizetype at = memory_.size();
    memory_.resize(at + take);
    // A failed read gives -1; counting it as 0 shrinks the array back, so only bytes really read
    // are kept and charged.
    const qint64 got = std::max<qint64>(in.read(memory_.data() + at, take), 0);
    memory_.resize(at + got);
    budget_->change(got);
    size_ += got;
    return Taken::Kept;
}

// What is in memory goes to the file first, and is handed back.
RequestBody::Taken RequestBody::keepInFile(QIODevice& in, qint64 take)
{
    if (!file_)
        file_.emplace(budget_->spillFolder());
    // Room for the bytes held in memory and the new ones is asked for at once: with 16000 held and
    // 1000 coming, 17000.
    if (!file_->grow(memory_.size() + take))
        return Taken::NoRoom;
    QFile file;
    if (!file_->openToAppend(file) || file.write(memory_) != memory_.size())
        return Taken::Failed;
    budget_->change(-memory_.size());
    memory_ = {};
    char piece[16 * 1024];
    for (qint64 left = take; left > 0;) {
        const qint64 got = in.read(piece, std::min<qint64>(left, sizeof piece));
        // A device that runs dry early leaves the body Kept with what came; size_ has counted only
        // that.
        if (got <= 0)
            return got == 0 ? Taken::Kept : Taken::Failed;
        if (file.write(piece, got) != got)
            return Taken::Failed;
        left -= got;
        size_ += got;
    }
    return Taken::Kept;
}

QByteArray RequestBody::bytes() const
{
    if (!file_)
        return memory_;
    QFile file(file_->path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

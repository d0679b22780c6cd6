#include "sandbox/core/RequestBody.h"

#include "sandbox/core/HttpMemoryBudget.h"

#include <QFile>
#include <algorithm>
#include <utility>

RequestBody::RequestBody(std::shared_ptr<HttpMemoryBudget> budget) : budget_(std::move(budget)) {}

RequestBody::~RequestBody()
{
    clear();
}

RequestBody::RequestBody(RequestBody&& other) noexcept
    : budget_(other.budget_), memory_(std::exchange(other.memory_, {})),
      file_(std::exchange(other.file_, {})), size_(std::exchange(other.size_, 0))
{
}

RequestBody& RequestBody::operator=(RequestBody&& other) noexcept
{
    if (this != &other) {
        clear();
        budget_ = other.budget_;
        memory_ = std::exchange(other.memory_, {});
        file_ = std::exchange(other.file_, {});
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void RequestBody::clear()
{
    budget_->change(-memory_.size());
    memory_ = {};
    if (!file_.isEmpty())
        QFile::remove(std::exchange(file_, {}));
    size_ = 0;
}

bool RequestBody::takeFrom(QIODevice& in, qint64 wanted)
{
    const qint64 take = std::min(wanted, in.bytesAvailable());
    if (take <= 0)
        return true;
    if (isInFile() || size_ + take > kLargestInMemory || !budget_->fits(take))
        return keepInFile(in, take);
    const qsizetype at = memory_.size();
    memory_.resize(at + take);
    const qint64 got = std::max<qint64>(in.read(memory_.data() + at, take), 0);
    memory_.resize(at + got);
    budget_->change(got);
    size_ += got;
    return true;
}

// What is in memory goes to the file first, and is handed back.
bool RequestBody::keepInFile(QIODevice& in, qint64 take)
{
    if (!isInFile())
        file_ = budget_->newSpillFile();
    QFile file(file_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(memory_) != memory_.size())
        return false;
    budget_->change(-memory_.size());
    memory_ = {};
    char piece[16 * 1024];
    for (qint64 left = take; left > 0;) {
        const qint64 got = in.read(piece, std::min<qint64>(left, sizeof piece));
        if (got <= 0)
            return got == 0;
        if (file.write(piece, got) != got)
            return false;
        left -= got;
        size_ += got;
    }
    return true;
}

QByteArray RequestBody::bytes() const
{
    if (!isInFile())
        return memory_;
    QFile file(file_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#include "sandbox/core/HttpMemoryBudget.h"

#include "platform/foundation/MainQueue.h"

#include <algorithm>
#include <malloc.h>
#include <utility>

HttpMemoryBudget::HttpMemoryBudget(qint64 bound, QObject* parent) : QObject(parent), bound_(bound) {}

void HttpMemoryBudget::change(qint64 delta)
{
    total_ += delta;
    peak_ = std::max(peak_, total_);
    if (delta >= 0)
        return;
    giveBackIfGone();
    resumeIfFits();
}

void HttpMemoryBudget::awaitRoom(QObject* waiter, qint64 room, std::function<void()> resume)
{
    waiting_.push_back({waiter, room, std::move(resume)});
}

void HttpMemoryBudget::withdraw(const QObject* waiter)
{
    std::erase_if(waiting_, [waiter](const Waiting& waiting) { return waiting.waiter == waiter; });
    resumeIfFits();
}

// On a later turn: whoever made room may be in the middle of its own work.
void HttpMemoryBudget::resumeIfFits()
{
    if (nextFits() && !std::exchange(resumeQueued_, true))
        MainQueue::async(this, [this] { resumeWaiting(); });
}

bool HttpMemoryBudget::nextFits()
{
    while (!waiting_.empty() && !waiting_.front().waiter)
        waiting_.pop_front();
    return !waiting_.empty() && fits(waiting_.front().room);
}

void HttpMemoryBudget::resumeWaiting()
{
    resumeQueued_ = false;
    // Each one takes its room as it goes on; the first that does not fit holds the rest back.
    while (nextFits()) {
        const Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        next.resume();
    }
}

void HttpMemoryBudget::giveBackIfGone()
{
    // Freed blocks stay with the allocator, which hands back only the top of its heap by itself.
    if (peak_ < kGiveBackAfter || total_ > peak_ / 8)
        return;
    peak_ = total_;
    malloc_trim(0);
}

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
    // Resumed on a later turn: a connection that gives bytes back may be in the middle of its own work.
    if (nextFits() && !std::exchange(resumeQueued_, true))
        MainQueue::async(this, [this] { resumeWaiting(); });
}

void HttpMemoryBudget::awaitRoom(QObject* waiter, qint64 room, std::function<void()> resume)
{
    waiting_.push_back({waiter, room, std::move(resume)});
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

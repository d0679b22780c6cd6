#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>

// What all connections together hold in memory: answers waiting to go out, and requests under way
// with their bodies. A body is read only once the budget has room for all of it, so that none waits
// halfway holding what it has; and past the bound a connection with answers unsent reads no next
// request. Those refused wait, in the network's buffers rather than here, and go on in the order they
// stopped as room is made. What a connection takes without asking (a head, a body or unsent answers
// under its own share) lets ordinary requests through while large ones wait. Once a large total has
// gone, the memory it took is handed back to the system.
class HttpMemoryBudget : public QObject
{
public:
    // A head under way, a small body, a short answer.
    static constexpr qint64 kOwnShare = 16 * 1024;
    // A total this large, once gone, is worth handing back.
    static constexpr qint64 kGiveBackAfter = 8 * 1024 * 1024;

    explicit HttpMemoryBudget(qint64 bound, QObject* parent = nullptr);

    // Whether the total may grow by so much; anything fits while nothing is held, so that no request
    // is larger than the budget can ever take.
    bool fits(qint64 room) const { return total_ == 0 || total_ + room <= bound_; }
    // What one connection holds went up or down by delta bytes.
    void change(qint64 delta);
    // Runs resume once the room fits and those that waited before have gone on, unless the waiter has
    // gone first.
    void awaitRoom(QObject* waiter, qint64 room, std::function<void()> resume);
    // The waiter waits no more.
    void withdraw(const QObject* waiter);

private:
    bool nextFits();
    void resumeIfFits();
    void resumeWaiting();
    void giveBackIfGone();

    struct Waiting
    {
        QPointer<QObject> waiter;
        qint64 room;
        std::function<void()> resume;
    };

    qint64 bound_;
    qint64 total_ = 0;
    // The highest total since memory was last handed back.
    qint64 peak_ = 0;
    std::deque<Waiting> waiting_;
    bool resumeQueued_ = false;
};

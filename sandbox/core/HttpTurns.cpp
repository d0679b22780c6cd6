#include "sandbox/core/HttpTurns.h"

#include "sandbox/core/HttpConnection.h"

#include <QSocketNotifier>
#include <algorithm>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace {
void drop(std::deque<HttpConnection*>& queue, HttpConnection* connection)
{
    queue.erase(std::remove(queue.begin(), queue.end(), connection), queue.end());
}
} // namespace

HttpTurns::HttpTurns(QObject* parent)
    : QObject(parent), bell_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      rung_(std::make_unique<QSocketNotifier>(bell_, QSocketNotifier::Read))
{
    connect(rung_.get(), &QSocketNotifier::activated, this, &HttpTurns::goOn);
}

HttpTurns::~HttpTurns()
{
    // The notifier goes before the descriptor it watches.
    rung_.reset();
    ::close(bell_);
}

void HttpTurns::offer(HttpConnection* connection)
{
    if (isIdle())
        serve(connection);
    else
        queue(connection);
}

void HttpTurns::queue(HttpConnection* connection)
{
    Books& books = books_[connection];
    if (std::exchange(books.queued, true))
        return;
    if (books.turn == turn_)
        next_.push_back(connection);
    else
        early_.push_back(connection);
    ring();
}

void HttpTurns::forget(HttpConnection* connection)
{
    books_.remove(connection);
    drop(early_, connection);
    drop(now_, connection);
    drop(next_, connection);
}

// What the step leaves to do is queued for a later turn.
void HttpTurns::serve(HttpConnection* connection)
{
    Books& books = books_[connection];
    books.queued = false;
    books.turn = turn_;
    connection->takeTurn();
}

void HttpTurns::ring()
{
    if (std::exchange(ringing_, true))
        return;
    ::eventfd_write(bell_, 1);
}

// A turn starts only after the loop has looked at the sockets, so that all that became ready meanwhile
// are in it.
void HttpTurns::goOn()
{
    eventfd_t rings = 0;
    ::eventfd_read(bell_, &rings);
    ringing_ = false;
    if (early_.empty() && now_.empty()) {
        now_ = std::exchange(next_, {});
        ++turn_;
    }
    for (int steps = 0; steps < kStepsBetweenLooks && !(early_.empty() && now_.empty()); ++steps) {
        std::deque<HttpConnection*>& from = early_.empty() ? now_ : early_;
        HttpConnection* connection = from.front();
        from.pop_front();
        serve(connection);
    }
    if (!isIdle())
        ring();
}

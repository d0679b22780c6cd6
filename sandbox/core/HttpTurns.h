#pragma once

#include <QHash>
#include <QObject>
#include <deque>
#include <memory>

class HttpConnection;
class QSocketNotifier;

// Serves connections in turn, so that none waits behind another's flood: a connection with something
// to read is queued once, and a turn gives each connection one step, a request or a piece of a body.
// One that has more to do after its step waits for the next turn. One that comes in during a turn, not
// yet served in it, goes ahead of those waiting since before the turn began: a client that waits for
// each answer before it asks again is served before the clients whose requests are lined up back to
// back. Between two turns, and every few steps within one, the event loop looks at every socket; the
// turns go on from a file descriptor's notice, as the sockets' do.
class HttpTurns : public QObject
{
public:
    // Steps taken before the event loop looks at the sockets again.
    static constexpr int kStepsBetweenLooks = 32;

    explicit HttpTurns(QObject* parent = nullptr);
    ~HttpTurns() override;
    HttpTurns(const HttpTurns&) = delete;
    HttpTurns& operator=(const HttpTurns&) = delete;

    // A connection whose client sent more: served at once when no other waits, else queued.
    void offer(HttpConnection* connection);
    // Gives the connection a step, unless it already waits for one.
    void queue(HttpConnection* connection);
    // A connection that goes.
    void forget(HttpConnection* connection);

private:
    struct Books
    {
        // The turn it was last served in; none for a new one.
        qint64 turn = -1;
        bool queued = false;
    };

    bool isIdle() const { return early_.empty() && now_.empty() && next_.empty(); }
    void serve(HttpConnection* connection);
    void ring();
    void goOn();

    // Those not yet served in the turn under way that came since it began, then the rest of it, then
    // the next turn.
    std::deque<HttpConnection*> early_;
    std::deque<HttpConnection*> now_;
    std::deque<HttpConnection*> next_;
    QHash<HttpConnection*, Books> books_;
    qint64 turn_ = 0;
    // An event counter whose notice goes on with the turns.
    int bell_ = -1;
    std::unique_ptr<QSocketNotifier> rung_;
    bool ringing_ = false;
};

#pragma once

#include <QByteArray>
#include <atomic>
#include <thread>
#include <vector>

// A flood of loopback clients driven from one thread of their own, so that they cost the sandbox's
// machine far less than the sandbox they load. Each connection sends its request `pipelined` times
// back to back; one that reads takes in those answers whole before it asks again, one that never reads
// sends on for as long as the network takes its requests.
class FloodClients
{
public:
    enum class Reading { Never, Answers };

    FloodClients(quint16 port, int connections, const QByteArray& request, int pipelined, Reading reading);
    // Stops the thread and closes the connections.
    ~FloodClients();
    FloodClients(const FloodClients&) = delete;
    FloodClients& operator=(const FloodClients&) = delete;

    int connected() const { return int(connections_.size()); }
    // Answers read whole so far, by the connections that read.
    long answers() const { return answers_; }

private:
    struct Connection
    {
        int fd = -1;
        // Where the next byte to send is in the requests.
        qsizetype sent = 0;
        // Of an answer under way: its head so far, and the body bytes still to come once it is in.
        QByteArray head;
        qint64 bodyLeft = 0;
        int awaited = 0;
    };

    void run();
    void sendOn(Connection& connection);
    void readOn(Connection& connection);
    void take(Connection& connection, const char* bytes, qsizetype size);

    QByteArray requests_;
    Reading reading_;
    int pipelined_;
    std::vector<Connection> connections_;
    std::atomic<long> answers_{0};
    std::atomic<bool> over_{false};
    std::thread thread_;
};

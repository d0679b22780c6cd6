#pragma once

#include <QByteArray>
#include <QList>

// One client of the benchmark: a kept-alive loopback connection over plain sockets, so that the
// clients cost far less than the sandbox they measure. Sends prepared requests in turn and reads
// each answer whole.
class PageClient
{
public:
    // How long it waits for more of an answer before the request fails.
    static constexpr int kPatienceSeconds = 30;

    explicit PageClient(quint16 port);
    ~PageClient();
    PageClient(const PageClient&) = delete;
    PageClient& operator=(const PageClient&) = delete;

    bool isConnected() const { return fd_ >= 0; }
    // Sends the request and reads its answer; true for a 200 whose body says success.
    bool ask(const QByteArray& request);

private:
    bool readAnswer(QByteArray* head, QByteArray* body);
    bool fill();

    int fd_ = -1;
    QByteArray pending_;
};

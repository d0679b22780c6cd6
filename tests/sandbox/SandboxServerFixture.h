#pragma once

#include "SandboxTestClient.h"
#include "sandbox/core/SandboxServer.h"
#include "support/AppTest.h"

#include <QStringList>
#include <QTcpSocket>
#include <memory>

// A sandbox server in the test's own process, on a free port with a data folder of the test, on
// the manual clock; its request log lines are collected.
class SandboxServerFixture : public AppTest
{
protected:
    void TearDown() override;

    // Starts the server with the faults switched on (specs as for --fault) and the limits given, in
    // place of any running one; the data folder stays.
    void startServer(const QStringList& faults = {}, const HttpLimits& limits = {});
    void stopServer();
    SandboxServer& server() { return *server_; }
    SandboxTestClient& client() { return *client_; }
    const QStringList& requestLog() const { return requestLog_; }
    bool requestLogContains(const QString& text) const;

    // Sends the bytes on the connection, then runs the event loop (the server answers on it) until an
    // answer's head and the body it declares are in, or the time is up; returns what came.
    static QByteArray sendRaw(QTcpSocket& socket, const QByteArray& bytes, int timeoutMs = 5000);
    static bool isWholeAnswer(const QByteArray& bytes);

private:
    std::unique_ptr<SandboxServer> server_;
    std::unique_ptr<SandboxTestClient> client_;
    QStringList requestLog_;
};

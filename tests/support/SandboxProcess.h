#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QProcess;

// The built rebate-sandbox as a child process, on a free port with a data folder of its own.
// The constructor waits for its listening line; the destructor stops it, and so does the end of the
// thread that started it, however that comes.
class SandboxProcess
{
public:
    // inChild runs in the child before the sandbox starts, e.g. to lower one of its limits.
    explicit SandboxProcess(const QStringList& extraArguments = {},
                            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                            const std::function<void()>& inChild = {});
    ~SandboxProcess();
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;

    bool isListening() const { return port_ != 0; }
    // Why the sandbox is not listening.
    const QString& errorString() const { return error_; }
    quint16 port() const { return port_; }
    qint64 processId() const;
    // "http://127.0.0.1:N"
    QString origin() const;
    // "http://127.0.0.1:N/?", the service's base address to point the client at.
    QString baseAddress() const { return origin() + QStringLiteral("/?"); }
    QString dataDir() const { return dir_.path(); }

    // The request lines printed so far, such as "POST act=api&ctrl=getIcon 200 time=ok sign=ok".
    QStringList requestLog();
    // Spins the event loop until a request line contains the text.
    bool waitForRequestLog(const QString& text, int timeoutMs = 5000);

private:
    void readListeningLine(int timeoutMs);
    void readOutput();

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    QByteArray partial_;
    QStringList lines_;
    quint16 port_ = 0;
    QString error_;
};

/*
 * Starts the sandbox executable on port 0 with its own data folder, blocks until it prints its
 * listening line, and takes the port from that line. Any failure while starting or reading that
 * line goes to error_ and leaves port_ 0. Later stdout lines are collected on demand into the
 * request log. The destructor sends a terminate, then a kill if the process is still running after
 * five seconds.
 */
#include "support/SandboxProcess.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

SandboxProcess::SandboxProcess(const QStringList& extraArguments, const QProcessEnvironment& environment,
                               const std::function<void()>& inChild)
    : process_(std::make_unique<QProcess>())
{
    // A test process stopped at once (a sanitizer's report, a crash) takes the sandbox with it: left
    // running, the sandbox would hold the test's output open and keep ctest waiting to its time-out.
    const pid_t parent = getpid();
    // Runs in the child between fork and exec.
    process_->setChildProcessModifier([parent, inChild] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl, the death signal would never come, so the child quits
        // at once.
        if (getppid() != parent)
            _exit(1);
        // Runs after the checks above, so its effects reach the sandbox through exec.
        if (inChild)
            inChild();
    });
    // The sandbox's own errors (and a sanitizer's reports) show in the test's output.
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->setReadChannel(QProcess::StandardOutput);
    process_->setProcessEnvironment(environment);
    // Port 0 leaves the sandbox to pick a free port, which it reports in its listening line.
    process_->start(
        QStringLiteral(REBATE_SANDBOX_PATH),
        QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dir_.path()} +
            extraArguments);
    // On failure port_ stays 0, so isListening is false.
    if (!process_->waitForStarted(10000)) {
        error_ = process_->errorString();
        return;
    }
    readListeningLine(10000);
}

SandboxProcess::~SandboxProcess()
{
    // Nothing to stop once the sandbox has exited on its own.
    if (process_->state() == QProcess::NotRunning)
        return;
    process_->terminate();
    if (!process_->waitForFinished(5000)) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

qint64 SandboxProcess::processId() const
{
    return process_->processId();
}

QString SandboxProcess::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

QStringList SandboxProcess::requestLog()
{
    // The listening line was already taken by readLine, so it never appears in lines_.
    readOutput();
    return lines_;
}

bool SandboxProcess::waitForRequestLog(const QString& text, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            // Reread on each poll; qWaitFor processes events between polls.
            const QStringList lines = requestLog();
            return std::any_of(lines.cbegin(), lines.cend(),
                               [&](const QString& line) { return line.contains(text); });
        },
        timeoutMs);
}

void SandboxProcess::readListeningLine(int timeoutMs)
{
    static const QRegularExpression listening(
        QStringLiteral("^listening on http://127\\.0\\.0\\.1:(\\d+)/$"));
    const QDeadlineTimer deadline(timeoutMs);
    while (!process_->canReadLine()) {
        // Fails when the deadline passes, or when waitForReadyRead returns false, as it does when
        // the process exits.
        if (deadline.hasExpired() || !process_->waitForReadyRead(int(deadline.remainingTime()))) {
            error_ = QStringLiteral("no listening line from the sandbox");
            return;
        }
    }
    const QString first = QString::fromUtf8(process_->readLine()).trimmed();
    const QRegularExpressionMatch match = listening.match(first);
    if (!match.hasMatch()) {
        error_ = QStringLiteral("unexpected first line from the sandbox: %1").arg(first);
        return;
    }
    // toUShort gives 0 for anything above 65535, which leaves isListening false.
    port_ = match.captured(1).toUShort();
}

void SandboxProcess::readOutput()
{
    partial_ += process_->readAllStandardOutput();
    // Only complete lines are taken: "a\nb" appends "a" and keeps "b" in partial_ for the next
    // read.
    qsizetype end = partial_.indexOf('\n');
    while (end >= 0) {
        lines_.append(QString::fromUtf8(partial_.left(end)).trimmed());
        partial_.remove(0, end + 1);
        end = partial_.indexOf('\n');
    }
}

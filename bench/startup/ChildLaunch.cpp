/*
 * Starts a program with posix_spawn, with its standard output and error joined into one pipe, and
 * lets the caller read that pipe line by line against a deadline while peakSoFar samples memory
 * from /proc. finish closes the pipe, kills and reaps the child, and takes its peak resident size
 * from wait4. The destructor calls finish, so a launch is always reaped, and any later call
 * returns -1.
 */
#include "ChildLaunch.h"

#include <QFile>
#include <QProcessEnvironment>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
std::vector<QByteArray> environmentWith(const QStringList& extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : extra)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    std::vector<QByteArray> entries;
    for (const QString& entry : environment.toStringList())
        entries.push_back(entry.toLocal8Bit());
    return entries;
}

// The returned pointers point into texts, which must outlive every use of the array.
std::vector<char*> pointers(std::vector<QByteArray>& texts)
{
    std::vector<char*> result;
    for (QByteArray& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}
} // namespace

ChildLaunch::ChildLaunch(const QString& program, const QStringList& arguments,
                         const QStringList& extraEnvironment)
{
    std::vector<QByteArray> argv{program.toLocal8Bit()};
    for (const QString& argument : arguments)
        argv.push_back(argument.toLocal8Bit());
    std::vector<QByteArray> envp = environmentWith(extraEnvironment);
    int pipeEnds[2];
    // Both pipe ends close on exec, but the dup2 copies onto descriptors 1 and 2 do not, so only
    // those stay open in the child.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    start_ = std::chrono::steady_clock::now();
    if (posix_spawn(&pid_, argv.front().constData(), &actions, nullptr, pointers(argv).data(),
                    pointers(envp).data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // Dropping the parent's write end lets read return end of file once the child has closed its
    // output.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

ChildLaunch::~ChildLaunch()
{
    finish();
}

qint64 ChildLaunch::elapsedMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
        .count();
}

long ChildLaunch::peakSoFar() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid_));
    if (pid_ <= 0 || !status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

bool ChildLaunch::readMore(std::chrono::steady_clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (output_ < 0 || left.count() <= 0)
        return false;
    pollfd watched{output_, POLLIN, 0};
    // An interrupted poll returns true, so nextLine tries again with whatever time is left.
    if (poll(&watched, 1, static_cast<int>(left.count())) <= 0)
        return errno == EINTR;
    char buffer[4096];
    const ssize_t read = ::read(output_, buffer, sizeof buffer);
    if (read <= 0)
        return false;
    pending_.append(buffer, read);
    return true;
}

std::optional<QString> ChildLaunch::nextLine(std::chrono::steady_clock::time_point deadline)
{
    qsizetype end = pending_.indexOf('\n');
    while (end < 0) {
        if (!readMore(deadline))
            return std::nullopt;
        end = pending_.indexOf('\n');
    }
    const QString line = QString::fromUtf8(pending_.left(end));
    pending_.remove(0, end + 1);
    return line;
}

long ChildLaunch::finish()
{
    if (output_ >= 0)
        close(output_);
    output_ = -1;
    if (pid_ <= 0)
        return -1;
    kill(pid_, SIGKILL);
    int status = 0;
    rusage usage{};
    const pid_t reaped = wait4(pid_, &status, 0, &usage);
    pid_ = -1;
    // ru_maxrss is in KiB on Linux, the same unit as peakSoFar.
    return reaped > 0 ? usage.ru_maxrss : -1;
}

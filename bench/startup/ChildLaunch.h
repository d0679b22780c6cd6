#pragma once

#include <QStringList>
#include <chrono>
#include <optional>
#include <sys/types.h>

// One run of a program whose standard output and error come back through a pipe, timed from just
// before it starts. The benchmark reaps it itself so that it gets the child's own peak memory.
class ChildLaunch
{
public:
    // Starts the program with the environment's variables plus the given NAME=value ones.
    ChildLaunch(const QString& program, const QStringList& arguments, const QStringList& extraEnvironment);
    ~ChildLaunch();
    ChildLaunch(const ChildLaunch&) = delete;
    ChildLaunch& operator=(const ChildLaunch&) = delete;

    bool started() const { return pid_ > 0; }
    // The next line it writes, or nothing once it has closed its output or the deadline has passed.
    std::optional<QString> nextLine(std::chrono::steady_clock::time_point deadline);
    qint64 elapsedMs() const;
    // Its peak resident memory so far in KiB, while it runs (-1 once it has gone).
    long peakSoFar() const;
    // Kills it if it still runs, reaps it and returns its peak resident memory in KiB (-1 unknown).
    long finish();

private:
    bool readMore(std::chrono::steady_clock::time_point deadline);

    std::chrono::steady_clock::time_point start_;
    pid_t pid_ = -1;
    int output_ = -1;
    QByteArray pending_;
};

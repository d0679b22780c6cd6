/*
 * Finds the process's Qt network threads by name under /proc and, while an instance lives, pins
 * them and the calling thread to the processor the caller is on, with the caller at the lowest
 * SCHED_FIFO priority. The destructor puts the caller's policy and priority back and pins the
 * caller and the found threads to the caller's former processor set.
 */
#include "NetworkThreadLag.h"

#include <QDir>
#include <QFile>

namespace {
// Linux keeps the first 15 characters of "QNetworkAccessManager thread".
constexpr char kNetworkThreadName[] = "QNetworkAccessM";

// Each task's comm holds its thread name cut to 15 characters; a thread started after this call is
// not found.
QList<pid_t> networkThreads()
{
    const QString tasks = QStringLiteral("/proc/self/task/");
    QList<pid_t> found;
    for (const QString& id : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + id + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith(kNetworkThreadName))
            found.append(id.toInt());
    }
    return found;
}

bool pin(pid_t thread, const cpu_set_t& processors)
{
    return sched_setaffinity(thread, sizeof processors, &processors) == 0;
}
} // namespace

NetworkThreadLag::NetworkThreadLag() : threads_(networkThreads())
{
    // Saved before anything changes, so the destructor can put them back.
    sched_getaffinity(0, sizeof processors_, &processors_);
    policy_ = sched_getscheduler(0);
    sched_getparam(0, &priority_);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    // A real-time thread runs before any ordinary one on its processor.
    const sched_param first{sched_get_priority_min(SCHED_FIFO)};
    // True only if threads were found and the caller was both pinned and switched to SCHED_FIFO.
    // The loop then also needs every network thread pinned, and it still pins each one after an
    // earlier pin fails.
    lagging_ = !threads_.isEmpty() && pin(0, one) && sched_setscheduler(0, SCHED_FIFO, &first) == 0;
    for (const pid_t thread : std::as_const(threads_))
        lagging_ = pin(thread, one) && lagging_;
}

NetworkThreadLag::~NetworkThreadLag()
{
    sched_setscheduler(0, policy_, &priority_);
    for (const pid_t thread : std::as_const(threads_))
        pin(thread, processors_);
    pin(0, processors_);
}

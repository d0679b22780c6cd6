/*
 * Implements the frame benchmarks' measures: the calling thread's own processor time in
 * milliseconds, a nearest-rank percentile over a sorted copy, and a wait that keeps the event loop
 * turning.
 */
#include "FrameStats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace FrameStats {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    // Nearest rank: 7 values at 0.5 give ceil(3.5) = 4, index 3, the median; a fraction of 0 is
    // raised to rank 1.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

bool waitUntil(const std::function<bool()>& done, qint64 timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace FrameStats

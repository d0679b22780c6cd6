#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

// What the frame benchmarks read: the main thread's own processor time, which other processes on a
// busy machine do not add to, and the percentiles of a run's frame times.
namespace FrameStats {
double threadCpuMs();
// The smallest value that that fraction of the values do not exceed (0.5 the median, 1 the largest).
double percentile(std::vector<double> values, double fraction);
// Runs the event loop until done answers true or the time is up; what done answers last.
bool waitUntil(const std::function<bool()>& done, qint64 timeoutMs);
} // namespace FrameStats

/*
 * Reduces the recorded waits to a median and a maximum, each 0 when nothing was added.
 */
#include "WaitTimes.h"

#include <algorithm>

double WaitTimes::median() const
{
    if (waits_.empty())
        return 0;
    // Sorting a copy leaves waits_ unchanged; for the waits 1, 3, 5, 7 the median is (3 + 5) / 2 =
    // 4.
    std::vector<double> sorted = waits_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double WaitTimes::most() const
{
    return waits_.empty() ? 0 : *std::max_element(waits_.cbegin(), waits_.cend());
}

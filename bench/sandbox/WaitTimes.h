#pragma once

#include <vector>

// How long requests waited for their answers, in milliseconds, and the figures a row reports.
class WaitTimes
{
public:
    void add(double ms) { waits_.push_back(ms); }
    int count() const { return int(waits_.size()); }
    // 0 when none was measured.
    double median() const;
    double most() const;

private:
    std::vector<double> waits_;
};

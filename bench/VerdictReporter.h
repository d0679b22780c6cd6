#pragma once

#include <benchmark/benchmark.h>

// Shows the runs through the display reporter the command line chose and remembers whether any
// benchmark failed: a benchmark over its budget reports an error.
class VerdictReporter : public benchmark::BenchmarkReporter
{
public:
    explicit VerdictReporter(benchmark::BenchmarkReporter* display);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    bool anyFailed() const { return anyFailed_; }

private:
    benchmark::BenchmarkReporter* display_;
    bool anyFailed_ = false;
};

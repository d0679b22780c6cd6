#include "VerdictReporter.h"

#include <algorithm>

VerdictReporter::VerdictReporter(benchmark::BenchmarkReporter* display) : display_(display) {}

bool VerdictReporter::ReportContext(const Context& context)
{
    // The library points this reporter at its streams just before the context; the display
    // reporter writes where this one would.
    display_->SetOutputStream(&GetOutputStream());
    display_->SetErrorStream(&GetErrorStream());
    return display_->ReportContext(context);
}

void VerdictReporter::ReportRuns(const std::vector<Run>& runs)
{
    anyFailed_ = anyFailed_ ||
                 std::any_of(runs.cbegin(), runs.cend(), [](const Run& run) { return run.error_occurred; });
    display_->ReportRuns(runs);
}

void VerdictReporter::Finalize()
{
    display_->Finalize();
}

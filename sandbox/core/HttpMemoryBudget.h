#pragma once

#include <QtGlobal>
#include <memory>

class SpillFolder;

// What all connections together hold in memory of the bodies coming in and the answers waiting to go
// out, within a bound. A holder asks fits() before it keeps more and reports what it holds with
// change(); what does not fit waits on disk instead, in the budget's spill folder, so that nothing
// ever waits for room in memory.
class HttpMemoryBudget
{
public:
    HttpMemoryBudget(qint64 bound, std::shared_ptr<SpillFolder> spillFolder);

    bool fits(qint64 more) const { return total_ + more <= bound_; }
    // What one holder keeps went up or down by delta bytes.
    void change(qint64 delta) { total_ += delta; }
    qint64 total() const { return total_; }
    const std::shared_ptr<SpillFolder>& spillFolder() const { return spillFolder_; }

private:
    qint64 bound_;
    qint64 total_ = 0;
    std::shared_ptr<SpillFolder> spillFolder_;
};

#pragma once

#include <QString>
#include <QtGlobal>

// What all connections together hold in memory of the bodies coming in and the answers waiting to go
// out, within a bound. A holder asks fits() before it keeps more and reports what it holds with
// change(); what does not fit waits on disk instead, in files of a folder of the budget's own, so
// that nothing ever waits for room.
class HttpMemoryBudget
{
public:
    HttpMemoryBudget(qint64 bound, QString spillFolder);

    bool fits(qint64 more) const { return total_ + more <= bound_; }
    // What one holder keeps went up or down by delta bytes.
    void change(qint64 delta) { total_ += delta; }
    qint64 total() const { return total_; }
    // Empties the folder of what a sandbox stopped midway left there; false when it cannot be made.
    bool clearSpillFolder() const;
    // A path in the folder that no file has had yet.
    QString newSpillFile();

private:
    qint64 bound_;
    qint64 total_ = 0;
    QString spillFolder_;
    quint64 spilled_ = 0;
};

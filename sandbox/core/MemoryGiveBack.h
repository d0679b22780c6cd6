#pragma once

#include <QtGlobal>

// Hands the memory a flood of clients took back to the system as the flood goes: the allocator keeps
// the blocks freed in the middle of its heap, and by itself returns only its top.
class MemoryGiveBack
{
public:
    // So much gone is worth handing back.
    static constexpr qint64 kWorthIt = 4 * 1024 * 1024;

    // What the clients make the sandbox hold now, in bytes as near as can be told.
    void note(qint64 load);

private:
    // The highest load since memory was last handed back.
    qint64 peak_ = 0;
};

#include "sandbox/core/MemoryGiveBack.h"

#include <algorithm>
#include <malloc.h>

// Once most of the load has gone, and again as the rest goes, rather than at every fall.
void MemoryGiveBack::note(qint64 load)
{
    peak_ = std::max(peak_, load);
    if (peak_ - load < kWorthIt || load > peak_ / 8)
        return;
    peak_ = load;
    malloc_trim(0);
}

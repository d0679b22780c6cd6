#include "sandbox/core/MemoryGiveBack.h"

#include <algorithm>
#include <malloc.h>

void MemoryGiveBack::note(qint64 load)
{
    peak_ = std::max(peak_, load);
    if (peak_ < kWorthIt || load > peak_ / 8)
        return;
    peak_ = load;
    malloc_trim(0);
}

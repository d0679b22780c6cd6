/*
 * Stores the bound and spill folder; the counting is inline.
 */
#include "sandbox/core/HttpMemoryBudget.h"

#include "sandbox/core/SpillFolder.h"

HttpMemoryBudget::HttpMemoryBudget(qint64 bound, std::shared_ptr<SpillFolder> spillFolder)
    : bound_(bound), spillFolder_(std::move(spillFolder))
{
}

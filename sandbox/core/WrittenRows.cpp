/*
 * Caches each key's row for a single second; a different now empties the cache before the lookup.
 */
#include "sandbox/core/WrittenRows.h"

QByteArray WrittenRows::row(qint64 key, qint64 now, const Writer& write)
{
    if (now != now_) {
        rows_.clear();
        now_ = now;
    }
    auto it = rows_.constFind(key);
    if (it == rows_.cend())
        it = rows_.insert(key, write());
    return it.value();
}

void WrittenRows::clear()
{
    rows_.clear();
}

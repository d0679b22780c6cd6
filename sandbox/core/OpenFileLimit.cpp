#include "sandbox/core/OpenFileLimit.h"

#include <QDir>
#include <algorithm>
#include <limits>
#include <sys/resource.h>

namespace {
long raisedLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    // A hard limit the system does not take as a soft one leaves the soft one as it was.
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<long>::max() : long(limit.rlim_cur);
}

long openNow()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}
} // namespace

int OpenFileLimit::connectionsThatFit(int wanted)
{
    return int(std::clamp<long>(raisedLimit() - openNow() - kSpare, 1, wanted));
}

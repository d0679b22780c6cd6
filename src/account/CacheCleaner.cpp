#include "account/CacheCleaner.h"

#include "platform/foundation/Guarded.h"
#include "platform/foundation/MainQueue.h"
#include "platform/net/ImageCache.h"

#include <memory>

namespace CacheCleaner {

// The web pages' engine keeps nothing in the caches folder, and emptying its own cache ends its
// session: the web pages would no longer know the user.
QList<Owner> appCaches()
{
    return {[](std::function<void()> done) { ImageCache::shared().clearCaches(std::move(done)); }};
}

void clear(const QList<Owner>& owners, qint64 delayMs, const QObject* context, std::function<void()> finished)
{
    struct Pending
    {
        qsizetype left;
        std::function<void()> finished;
    };
    // The delay counts as one more owner to wait for.
    auto pending =
        std::make_shared<Pending>(Pending{owners.size() + 1, guarded(context, std::move(finished))});
    auto oneDone = [pending] {
        if (--pending->left == 0)
            pending->finished();
    };
    for (const Owner& owner : owners)
        owner(oneDone);
    MainQueue::after(delayMs, context, oneDone);
}

} // namespace CacheCleaner

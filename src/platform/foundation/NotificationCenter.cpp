/*
 * Keeps one list of entries, each holding a weak pointer to its observer, a name, a handler and a
 * unique id. Adding and posting first drop entries whose observer was destroyed, and posting takes
 * the matching ids before any handler runs. Removing an observer also clears dead entries, and
 * counting skips them.
 */
#include "platform/foundation/NotificationCenter.h"

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const QObject* observer, const QString& name, Handler handler)
{
    prune();
    // Ids start at 1 and only grow, so two registrations by one observer for one name stay
    // distinct entries, and both are called on each post.
    entries_.append(Entry{observer, name, std::move(handler), nextId_++});
}

void NotificationCenter::removeObserver(const QObject* observer)
{
    entries_.removeIf([observer](const Entry& e) { return e.observer == observer || !e.observer; });
}

void NotificationCenter::removeObserver(const QObject* observer, const QString& name)
{
    entries_.removeIf(
        [&](const Entry& e) { return (e.observer == observer && e.name == name) || !e.observer; });
}

void NotificationCenter::postNotificationName(const QString& name, const QVariantMap& userInfo)
{
    prune();
    const Notification notification{name, userInfo};
    // Handlers may add or remove observers; deliver to those registered now and still alive.
    QList<quint64> ids;
    for (const Entry& e : std::as_const(entries_)) {
        if (e.name == name)
            ids.append(e.id);
    }
    // Each id is looked up again because a handler may remove entries. Entries removed or whose
    // observer died during delivery are skipped, and entries added during delivery get no call for
    // this post.
    for (quint64 id : ids) {
        const auto it =
            std::find_if(entries_.cbegin(), entries_.cend(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.cend() || !it->observer)
            continue;
        // The handler is copied because it may remove its own entry while it runs, which would
        // destroy the function stored in the list.
        const Handler handler = it->handler;
        handler(notification);
    }
}

int NotificationCenter::observerCount(const QString& name) const
{
    return static_cast<int>(std::count_if(entries_.cbegin(), entries_.cend(),
                                          [&](const Entry& e) { return e.observer && e.name == name; }));
}

void NotificationCenter::prune()
{
    entries_.removeIf([](const Entry& e) { return !e.observer; });
}

/*
 * Keeps a fixed name-to-class table for building screens from descriptions: each entry pairs a
 * class's meta-object with a factory, keyed by the class name Qt reports. Both lookups go through
 * this table alone.
 */
#include "kit/D3Classes.h"

#include "kit/FullChildViewController.h"
#include "kit/XMGSocialViewController.h"
#include "platform/foundation/Log.h"

#include <QHash>
#include <functional>

namespace {
struct Entry
{
    const QMetaObject* meta;
    std::function<std::unique_ptr<QObject>()> make;
};

// The key is the meta-object's class name, so a description must spell the class as Qt reports it.
template <typename Screen> std::pair<QString, Entry> entry()
{
    return {QString::fromLatin1(Screen::staticMetaObject.className()),
            Entry{&Screen::staticMetaObject, [] { return std::make_unique<Screen>(); }}};
}

const QHash<QString, Entry>& table()
{
    // Built once on first use; a function-local static is initialised thread-safely.
    static const QHash<QString, Entry> screens{entry<FullChildViewController>(),
                                               entry<XMGSocialViewController>()};
    return screens;
}
} // namespace

const QMetaObject* D3Classes::metaObjectOf(const QString& className)
{
    const auto found = table().constFind(className);
    // An unknown name gives nullptr, with no log.
    return found == table().cend() ? nullptr : found->meta;
}

std::unique_ptr<QObject> D3Classes::create(const QString& className)
{
    const auto found = table().constFind(className);
    if (found == table().cend()) {
        // Logs the unknown name; the caller still gets nullptr.
        Log::write(QStringLiteral("no screen \"%1\" to build from a description").arg(className));
        return nullptr;
    }
    return found->make();
}

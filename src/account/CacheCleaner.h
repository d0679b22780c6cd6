#pragma once

#include <QList>
#include <functional>

class QObject;

// Empties what the app keeps in its caches through the caches' owners, which know what they hold in
// memory and on the disk and when they are done. The settings screen says "清理成功" only once every
// owner has reported done and its delay has passed, never earlier.
namespace CacheCleaner {

// One owner's clearing; it calls `done` once, on the main thread, when its cache is empty.
using Owner = std::function<void(std::function<void()> done)>;

// The app's caches in its caches folder: the pictures'.
QList<Owner> appCaches();
// Starts every owner's clearing and the delay at once; `finished` runs when all are over, unless the
// context is gone by then.
void clear(const QList<Owner>& owners, qint64 delayMs, const QObject* context,
           std::function<void()> finished);

} // namespace CacheCleaner

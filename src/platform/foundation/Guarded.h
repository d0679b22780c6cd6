#pragma once

#include <QPointer>
#include <utility>

// Wraps a callback so that it falls silent once its context object is gone: a reply or a timer
// that outlives its screen must never touch the freed screen.
template <typename F> auto guarded(const QObject* context, F callback)
{
    return [context = QPointer<const QObject>(context), callback = std::move(callback)](auto&&... args) {
        if (context)
            callback(std::forward<decltype(args)>(args)...);
    };
}

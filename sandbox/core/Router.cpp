/*
 * Keeps three tables: routes keyed by a request key's normal text, fallbacks keyed by mod, and
 * handlers for whole paths. find tries the exact route before the mod's fallback.
 */
#include "sandbox/core/Router.h"

void Router::add(const QString& requestString, Handler handler, Signing signing,
                 std::optional<SuccessType> success)
{
    // Going through RequestKey makes "ctrl=getIcon&act=api" and "act=api&ctrl=getIcon" the same
    // route.
    const RequestKey key = RequestKey::fromString(requestString);
    // These checks run only in debug builds; otherwise a repeated string replaces the earlier
    // route.
    Q_ASSERT_X(key.isValid(), "Router::add", "a request string needs act and ctrl");
    Q_ASSERT_X(!routes_.contains(key.text()), "Router::add", "request string added twice");
    routes_.insert(key.text(), Route{std::move(handler), signing, success.value_or(key.familySuccessType())});
}

void Router::addFallback(const QString& mod, Handler handler, Signing signing, SuccessType success)
{
    Q_ASSERT_X(!fallbacks_.contains(mod), "Router::addFallback", "mod added twice");
    fallbacks_.insert(mod, Route{std::move(handler), signing, success});
}

void Router::addPath(const QString& path, PathHandler handler)
{
    Q_ASSERT_X(!paths_.contains(path), "Router::addPath", "path added twice");
    paths_.insert(path, std::move(handler));
}

const Router::PathHandler* Router::findPath(const QString& path) const
{
    const auto it = paths_.constFind(path);
    return it == paths_.cend() ? nullptr : &it.value();
}

const Router::Route* Router::find(const RequestKey& key) const
{
    if (const auto it = routes_.constFind(key.text()); it != routes_.cend())
        return &it.value();
    const auto fallback = fallbacks_.constFind(key.mod());
    // A key without act, or with neither ctrl nor mod, gets no fallback even when its mod has one.
    return fallback == fallbacks_.cend() || !key.isValid() ? nullptr : &fallback.value();
}

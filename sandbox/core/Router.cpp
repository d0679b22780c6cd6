#include "sandbox/core/Router.h"

void Router::add(const QString& requestString, Handler handler, Signing signing,
                 std::optional<SuccessType> success)
{
    const RequestKey key = RequestKey::fromString(requestString);
    Q_ASSERT_X(key.isValid(), "Router::add", "a request string needs act and ctrl");
    Q_ASSERT_X(!routes_.contains(key.text()), "Router::add", "request string added twice");
    routes_.insert(key.text(), Route{std::move(handler), signing, success.value_or(key.familySuccessType())});
}

const Router::Route* Router::find(const RequestKey& key) const
{
    const auto it = routes_.constFind(key.text());
    return it == routes_.cend() ? nullptr : &it.value();
}

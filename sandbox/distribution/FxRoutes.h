#pragma once

#include "sandbox/core/Router.h"

class DistributionTree;
struct ProfileLookup;

// The distribution requests ("act=fxapi&ctrl=…", "success" the text "1") for the token's user, from
// the distribution tree: "fxzx" the centre's header, "wdyj" the commission summary, "yjly" the
// commission sources and "order" the team's orders ("t": 0 all, 1 unpaid, 2 paid, 3 completed), ten a
// page by "p", "qdcy" the members directly below ("data.list", phones masked), "sytj" the income by
// level.
namespace FxRoutes {

void install(Router& router);

// The handler of a request for the token's user, with the tree ready; refused without a user.
using UserHandler = ApiReply (*)(const ApiRequest&, const ProfileLookup&, DistributionTree&);
Router::Handler forUser(UserHandler handler);

} // namespace FxRoutes

#pragma once

class Router;

// The user's rebate orders and the claim of a lost one:
// - "act=api&ctrl=getOrder": the orders of the token's user from the source "o_type" (1 marketplace,
//   2 malls) in the settlement state "statu" (0 all, 1 unsettled, 2 settled), ten to page "p"; without
//   "p" every order of that state, which the app counts.
// - "act=api&ctrl=reorder": claims the marketplace order "oid" for the token's user when no user has
//   recorded it yet; it then shows among the user's orders, already paid.
namespace RebateOrderRoutes {

inline constexpr int kPageSize = 10;

void install(Router& router);

} // namespace RebateOrderRoutes

#pragma once

class Router;

// The shake game of the user of "token" ("success" the number 1; "请先登录" without a known token):
// - "act=api&ctrl=shake" draws a good of the catalogue, a different one each time, in an order of the
//   user's own. The screen sends it both on opening and after a shake and cannot say which, so it
//   counts nothing.
// - "act=api&ctrl=shakemessage" makes the last drawn good the user's result: counted against the
//   daily limit (refused past it), written into the history, and announced in "r_message".
// - "act=api&ctrl=shakerecord" lists the results, the latest first.
namespace ShakeRoutes {

// Results a user can have a day (Beijing time).
inline constexpr int kDailyLimit = 5;

void install(Router& router);

} // namespace ShakeRoutes

#pragma once

class Router;

// Verification codes, registration and password reset.
//
// "act=api&ctrl=getcode": "username" (a phone number for "type" 1, an e-mail address for 2, no longer
// than a profile keeps) and "check" (1: the phone number must not be registered yet). A fresh code is
// "sent" by writing it to the log (CodeLog), at most once a minute per user name (CodeLimits).
// "act=api&ctrl=checkcode": "username" and "captch"; a code is good for ten minutes, and a user name's
// checks stop for the Beijing day after ten wrong ones. "act=api&ctrl=register" ("username", "pwd",
// "type", "tid") and "act=api&ctrl=forgetPwd" ("username" a phone or a profile's e-mail address,
// "pwd") go through only for a user name whose code was checked within the last ten minutes, once per
// check.
namespace RegisterRoutes {

void install(Router& router);

} // namespace RegisterRoutes

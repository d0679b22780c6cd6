#pragma once

class Router;

// The password login.
namespace LoginRoutes {

// "act=api&ctrl=login": "username" (the phone) and "pwd" (the MD5 of the typed password, lower-case
// hex). A match answers a fresh token with the user's fields; anything else "用户名或密码错误".
void install(Router& router);

} // namespace LoginRoutes

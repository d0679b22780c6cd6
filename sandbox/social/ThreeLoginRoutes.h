#pragma once

class Router;

// "act=api&ctrl=threelogin": a login with a QQ ("type" 1, "openid"), Taobao ("type" 2, "taobaoid")
// or WeChat ("type" 3, "weixinid") account. The first login of an account makes its user, with the
// platform's nickname and avatar and no phone; every login answers a fresh token with the phone the
// user has bound since, or an empty one.
namespace ThreeLoginRoutes {

void install(Router& router);

} // namespace ThreeLoginRoutes

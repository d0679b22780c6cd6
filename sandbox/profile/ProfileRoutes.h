#pragma once

class Router;

// The user's profile: "act=api&ctrl=getUserInfo" answers it for the "token", "act=api&ctrl=updateUser"
// stores what the client sends of the editable fields; both refuse a token of no user with "请先登录".
// Also the account pages the "我的" tab opens with the token at the end of their address: the member
// grade, the balance and the withdrawal.
namespace ProfileRoutes {

void install(Router& router);

} // namespace ProfileRoutes

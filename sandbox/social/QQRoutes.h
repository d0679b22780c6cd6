#pragma once

class Router;

// The QQ stand-in, for the app id of the client's settings:
// - "/oauth2.0/authorize?client_id&scope&state&redirect_uri": the sign-in page; a person's button
//   answers "REDIRECT?access_token=…&openid=…&expires_in=…&state=…", "取消" answers
//   "REDIRECT?error=cancel&state=…".
// - "/user/get_user_info?access_token&oauth_consumer_key&openid": the person's nickname, gender,
//   province, city and avatars, "ret" 0; a bad grant answers another "ret" with its "msg".
namespace QQRoutes {

void install(Router& router);

} // namespace QQRoutes

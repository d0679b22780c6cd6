#pragma once

class Router;

// The WeChat stand-in: its sign-in page and its public OAuth web interface, for the app id and
// secret of the client's settings.
// - "/connect/oauth2/authorize?appid&scope&state&redirect_uri": the page; a person's button answers
//   "REDIRECT?code=…&state=…", "取消" answers "REDIRECT?errCode=-2&state=…".
// - "/sns/oauth2/access_token?appid&secret&code&grant_type=authorization_code": the access token and
//   the person's open id, or WeChat's refusal {"errcode":…,"errmsg":…}.
// - "/sns/userinfo?access_token&openid": the person's open id, nickname, sex, province, city and
//   avatar ("headimgurl"), or a refusal.
namespace WeChatRoutes {

void install(Router& router);

} // namespace WeChatRoutes

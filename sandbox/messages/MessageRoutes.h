#pragma once

class Router;

// "act=api&ctrl=getMsg": the messages of one kind ("type" 1, the user's own, or 2, the notices) for
// the user of "token", the newest first, each {"id", "title", "msg", "type", "time"} with its time as
// "yyyy-MM-dd HH:mm". Without a user it answers "请先登录".
namespace MessageRoutes {

void install(Router& router);

} // namespace MessageRoutes

#pragma once

class Router;

// "act=api&ctrl=addmylike" and "act=api&ctrl=deletemylike": the goods cells' heart adds a good
// ("goodsid") to the favourites of the user of "token" or takes it out; "act=api&ctrl=getmylike" lists
// them, page "p" by page. "success" is the number 1.
namespace LikeRoutes {

void install(Router& router);

} // namespace LikeRoutes

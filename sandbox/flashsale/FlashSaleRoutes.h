#pragma once

class Router;

// The flash sale: its slots around the current time and each slot's goods.
namespace FlashSaleRoutes {

// "mod=appapi&act=dgmiaosha" (the slots) and "mod=appapi&act=dgmiaosha&ctrl=getgoods" ("time_" a slot's
// label, "p", "num"), both signed; a slot that is over answers "活动已结束".
void install(Router& router);

} // namespace FlashSaleRoutes

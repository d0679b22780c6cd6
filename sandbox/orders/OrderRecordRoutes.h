#pragma once

class Router;

// "mod=appapi&act=tborder&ctrl=record": the buy page and the cart record the orders of a finished
// trade ("oid") for the user of "token"; the answer's "success" is the number 1.
namespace OrderRecordRoutes {

void install(Router& router);

} // namespace OrderRecordRoutes

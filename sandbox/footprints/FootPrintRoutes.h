#pragma once

class Router;

// "act=api&ctrl=addfootmark": every road that opens a good notes that the user of "token" looked at
// it ("goodsid"); "success" is the number 1.
namespace FootPrintRoutes {

void install(Router& router);

} // namespace FootPrintRoutes

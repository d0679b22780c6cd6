#pragma once

class Router;

// "act=api&ctrl=addfootmark": every road that opens a good notes that the user of "token" looked at
// it ("goodsid"); "act=api&ctrl=getfootmark" lists what the user looked at, page "p" by page.
// "success" is the number 1.
namespace FootPrintRoutes {

void install(Router& router);

} // namespace FootPrintRoutes

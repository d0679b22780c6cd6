#pragma once

class Router;

// The two pages the app's order screens load hidden, which a person never sees: the affiliate
// network's session page "mod=&act=duomai&ctrl=get&t=1" and the order-message page
// "mod=base&act=ordermessage&ctrl=getOrderMsg", which the sandbox serves on its second origin.
namespace OrderPageRoutes {

void install(Router& router);

} // namespace OrderPageRoutes

#pragma once

class Router;

// The service's web pages.
namespace PageRoutes {

// "act=api&ctrl=is_app&token=…": the hidden session page; it ties the web session to the token's user.
void install(Router& router);

} // namespace PageRoutes

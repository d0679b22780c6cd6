#pragma once

class Router;

// The service's web pages ("mod=wap&…"), unsigned as a browser asks for them: the tutorial, the
// one-yuan sale, the invitation, JD goods, and the generic page for the other pages the app opens.
namespace WapRoutes {

void install(Router& router);

} // namespace WapRoutes

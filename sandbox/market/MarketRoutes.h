#pragma once

class ImageLibrary;
class Router;

// The shopping platform's pages that the trade SDK shows: items, the cart, the checkout with its
// cashier, and the platform's login. All are unsigned, as a browser asks for them.
namespace MarketRoutes {

void install(Router& router, ImageLibrary& images);

} // namespace MarketRoutes

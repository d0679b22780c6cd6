#pragma once

class ImageLibrary;
class Router;

// The malls that pay rebates: their categories, the malls of a category and each mall's own page.
namespace MallRoutes {
void install(Router& router, ImageLibrary& images);
} // namespace MallRoutes

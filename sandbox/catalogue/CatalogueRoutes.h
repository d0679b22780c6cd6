#pragma once

class ImageLibrary;
class Router;

// The goods catalogue: the quick menu and the categories.
namespace CatalogueRoutes {

// "act=api&ctrl=getIcon" and "act=api&ctrl=getCates", both signed, "success" the number 1.
void install(Router& router, ImageLibrary& images);

} // namespace CatalogueRoutes

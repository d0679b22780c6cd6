#pragma once

class ImageLibrary;
class Router;

// The goods catalogue: the home screen's banner and quick menu, the categories and the goods lists.
namespace CatalogueRoutes {

// "act=api&ctrl=getSlides", "act=api&ctrl=getIcon", "act=api&ctrl=getCates" and "act=api&ctrl=getgoods",
// all signed, "success" the number 1.
void install(Router& router, ImageLibrary& images);

} // namespace CatalogueRoutes

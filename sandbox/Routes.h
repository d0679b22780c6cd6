#pragma once

class ImageLibrary;
class Router;

// Every area of the sandbox adds its requests and pictures here.
namespace Routes {

void installAll(Router& router, ImageLibrary& images);

} // namespace Routes

#pragma once

class ImageLibrary;
class Router;

// Start-up: the launch picture and the server settings.
namespace StartupRoutes {

// "act=api&ctrl=getstartpic" (no fields, "success" the text "1") and
// "mod=appapi&act=appset&ctrl=getset" (signed, "success" the number 1).
void install(Router& router, ImageLibrary& images);

} // namespace StartupRoutes

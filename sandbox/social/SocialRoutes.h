#pragma once

class ImageLibrary;
class Router;

// The social side: the WeChat and QQ stand-ins with their people's pictures, and the service's
// login with their accounts.
namespace SocialRoutes {

void install(Router& router, ImageLibrary& images);

} // namespace SocialRoutes

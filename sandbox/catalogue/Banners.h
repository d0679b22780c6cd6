#pragma once

#include <QJsonArray>

class ImageLibrary;
class SandboxContext;

// The home screen's banner slides: drawn pictures, each leading to one of the service's web pages.
namespace Banners {

// The slides as "act=api&ctrl=getSlides" lists them: slide_id, title, img, url.
QJsonArray records(const SandboxContext& context);
void addPictures(ImageLibrary& images);

} // namespace Banners

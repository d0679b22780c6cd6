#pragma once

#include <QJsonArray>
#include <QList>
#include <QRectF>
#include <QSize>

class FittedText;
class ImageLibrary;
class SandboxContext;

// The home screen's banner slides: drawn pictures, each leading to one of the service's web pages.
namespace Banners {

// 750 by 320 pixels: the banner's 160 points on a phone of twice the density.
inline constexpr QSize kPictureSize(750, 320);
// Where the slide's round icon sits, right of its texts.
inline constexpr QRectF kIcon(540, 70, 180, 180);

// The slides as "act=api&ctrl=getSlides" lists them: slide_id, title, img, url.
QJsonArray records(const SandboxContext& context);
qsizetype count();
// The headline, the caption and the button's text of a slide, as its picture shows them.
QList<FittedText> texts(qsizetype index);
void addPictures(ImageLibrary& images);

} // namespace Banners

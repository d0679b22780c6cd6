#pragma once

#include <QColor>
#include <QImage>

class ImageLibrary;

// The pictures of the WeChat and QQ stand-ins: the people's avatars, a head and shoulders on a disc
// of the person's colour.
namespace SocialArt {

QImage avatar(const QColor& colour);
void addAll(ImageLibrary& images);

} // namespace SocialArt

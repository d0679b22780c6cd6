#pragma once

#include <QImage>

class ImageLibrary;

// The marketplace's own pictures: its logo and the avatar of its members.
namespace MarketArt {

inline const QString kLogo = QStringLiteral("market-logo");
inline const QString kAvatar = QStringLiteral("market-avatar");

QImage logo();
QImage avatar();
void addAll(ImageLibrary& images);

} // namespace MarketArt

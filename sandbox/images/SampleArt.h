#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// The sandbox's sample pictures, drawn in code so that every run serves the same images.
namespace SampleArt {

// The service's accent colour.
inline const QColor kAccent(244, 62, 121);

// A round menu icon: a gradient disc with a white glyph, 120 by 120 pixels.
QImage roundIcon(const QString& glyph, const QColor& from, const QColor& to);
// A launch picture for a 750 by 1334 pixel phone screen.
QImage launchPicture(const QString& appName, const QString& slogan);
// The app's logo: a rounded square in the accent colour with a glyph, side pixels wide.
QImage appLogo(const QString& glyph, int side = 180);
// A person's silhouette in white on a disc of the brush, 240 by 240 pixels.
QImage avatar(const QBrush& disc);
// A neutral picture for goods whose image is missing.
QImage placeholder();
// A category picture: a tinted backdrop, a card with the glyph and a caption.
QImage categoryPicture(const QString& glyph, const QString& caption, const QColor& colour, const QSize& size);

} // namespace SampleArt

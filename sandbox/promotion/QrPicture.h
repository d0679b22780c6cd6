#pragma once

#include <QByteArray>
#include <QString>

// A QR code of a text as a PNG: black modules on white, with the four-module quiet zone that readers
// need. Empty when the text cannot be encoded.
namespace QrPicture {

QByteArray png(const QString& text, int moduleSide = 8);

} // namespace QrPicture

#pragma once

#include "platform/net/ImageFit.h"

#include <QImage>

class QByteArray;
class QString;

// Pictures read at the size they are shown, so that a large picture is never held whole for a small
// frame. Safe on any thread: it touches no pixmaps and no shared state.
namespace ImageDecoder {

// A null image when the bytes are no picture.
QImage decode(const QByteArray& bytes, const ImageFit& fit);
QImage decodeFile(const QString& path, const ImageFit& fit);

} // namespace ImageDecoder

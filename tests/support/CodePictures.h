#pragma once

#include "platform/sdk/CodeReader.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

// Pictures of QR codes and bar codes drawn by the code library's writer, for tests that read them
// back: black on white with the quiet zone the format needs.
namespace CodePictures {

QImage draw(CodeReader::Format format, const QString& text, const QSize& size);
// The code drawn centred at a point of a white picture of the size given, as a camera frame or a
// photo would hold it.
// The text of the QR code the picture holds; empty when it holds none that can be read.
QString readQrCode(const QImage& picture);
QImage placed(const QImage& code, const QSize& canvas, const QPointF& centre);

} // namespace CodePictures

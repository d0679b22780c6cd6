/*
 * Encodes a text with libqrencode at error-correction level M, letting the library pick the
 * smallest version that fits. Each dark module is painted as a black square on a white image,
 * which is then saved as PNG into memory.
 */
#include "sandbox/promotion/QrPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <memory>
#include <qrencode.h>

namespace QrPicture {

namespace {
constexpr int kQuietModules = 4;
} // namespace

QByteArray png(const QString& text, int moduleSide)
{
    const QByteArray utf8 = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return {};
    // A version-1 code is 21 modules wide, so with 8-pixel modules the image is (21 + 8) × 8 = 232
    // pixels on a side.
    const int side = (code->width + 2 * kQuietModules) * moduleSide;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each module byte says whether it is dark.
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + kQuietModules) * moduleSide, (y + kQuietModules) * moduleSide,
                                 moduleSide, moduleSide, Qt::black);
        }
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace QrPicture

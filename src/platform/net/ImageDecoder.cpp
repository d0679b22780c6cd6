#include "platform/net/ImageDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace ImageDecoder {

namespace {
// In the format a pixmap keeps on screen, so that the main thread takes the pixels as they are.
QImage shownFormat(QImage image)
{
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QImage read(QIODevice* device, const ImageFit& fit)
{
    QImageReader reader(device);
    const QSize source = reader.size();
    const bool scaled = !fit.isEmpty() && source.isValid();
    // Formats that tell their size up front are scaled while they decode (JPEG at a fraction of the cost).
    if (scaled)
        reader.setScaledSize(source.scaled(fit.pixels, fit.mode));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    if (!fit.isEmpty()) {
        if (!scaled)
            image = image.scaled(image.size().scaled(fit.pixels, fit.mode), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        image.setDevicePixelRatio(fit.devicePixelRatio);
    }
    return shownFormat(std::move(image));
}
} // namespace

QImage decode(const QByteArray& bytes, const ImageFit& fit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer, fit);
}

QImage decodeFile(const QString& path, const ImageFit& fit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return read(&file, fit);
}

} // namespace ImageDecoder

/*
 * Prepares an avatar: it decodes a file, crops it to a centred square and encodes it as JPEG text.
 * load runs that work on the global thread pool and queues the result back to the application
 * object.
 */
#include "account/AvatarPicture.h"

#include "platform/net/ImageDecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>

AvatarPicture AvatarPicture::fromFile(const QString& path)
{
    // Read smaller only: a picture already under the size goes up as it is.
    const QSize source = QImageReader(path).size();
    ImageFit fit;
    // Only a picture whose shorter side exceeds 640 is scaled, and expanding keeps that shorter
    // side at 640. A 3000 × 2000 picture becomes 960 × 640 and is then cropped from x 160. A 1000
    // × 600 picture stays as it is and is cropped to 600 × 600 from x 200.
    if (source.isValid() && qMin(source.width(), source.height()) > kSide)
        fit = ImageFit{QSize(kSide, kSide), Qt::KeepAspectRatioByExpanding};
    const QImage decoded = ImageDecoder::decodeFile(path, fit);
    // A file that does not decode gives an empty picture: a null image and no Base64.
    if (decoded.isNull())
        return {};
    const int side = qMin(decoded.width(), decoded.height());
    AvatarPicture picture;
    picture.image = decoded.copy((decoded.width() - side) / 2, (decoded.height() - side) / 2, side, side);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // If the encoding fails, the cropped image is kept but base64 stays empty.
    if (picture.image.save(&buffer, "JPEG", kJpegQuality))
        picture.base64 = QString::fromLatin1(jpeg.toBase64());
    return picture;
}

void AvatarPicture::load(const QString& path, const QObject* context,
                         std::function<void(const AvatarPicture&)> block)
{
    // The context is only looked at on the main thread, where it lives and dies.
    QThreadPool::globalInstance()->start([path, guard = QPointer<const QObject>(context), block] {
        AvatarPicture picture = fromFile(path);
        // Queued to the application object, the block runs on the main thread, where the QPointer
        // is checked before the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, block, picture = std::move(picture)] {
                if (guard)
                    block(picture);
            },
            Qt::QueuedConnection);
    });
}

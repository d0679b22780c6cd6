#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QObject;

// A chosen avatar made ready for the upload, away from the main thread: the file read at the size
// the service keeps (a centred square), encoded as JPEG at quality 0.4 and its bytes as Base64
// (standard alphabet, no line breaks).
class AvatarPicture
{
public:
    static constexpr int kSide = 640;
    static constexpr int kJpegQuality = 40;

    QImage image;
    // Empty when the file held no picture.
    QString base64;

    static AvatarPicture fromFile(const QString& path);
    // Reads and encodes on a worker thread; the block gets the result on the main thread while the
    // context lives.
    static void load(const QString& path, const QObject* context,
                     std::function<void(const AvatarPicture&)> block);
};

#pragma once

#include <QList>
#include <QStringList>

class QImage;

// Reads QR codes and bar codes from a picture or a camera frame, through the multimedia module
// (nothing is read when it cannot be loaded).
class CodeReader
{
public:
    enum class Format { QRCode, EAN13, EAN8, Code128 };
    // Fast suits a stream of camera frames, where the next frame tries again; Thorough a single
    // picture, turned and at every scale.
    enum class Accuracy { Fast, Thorough };

    // The texts of the codes found, in the order found; empty when there is none.
    static QStringList read(const QImage& image, const QList<Format>& formats, Accuracy accuracy);
};

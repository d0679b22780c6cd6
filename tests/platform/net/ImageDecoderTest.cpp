/*
 * Checks that ImageDecoder::decode scales PNG bytes to the box, aspect mode and pixel ratio an
 * ImageFit gives. It also checks that bytes which are not a whole picture decode to a null image.
 */
#include "platform/net/ImageDecoder.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {
// Encodes a solid red picture of the given size as PNG bytes in memory, the input every decode
// case starts from.
QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}
} // namespace

TEST(ImageDecoder, ReadsThePictureAtTheSizeItFills)
{
    struct Case
    {
        ImageFit fit;
        QSize pixels;
        QSizeF points;
    };
    // Each case decodes an 80x40 picture. For example, KeepAspectRatio in 20x20 gives 20x10,
    // expanding covers the box with 40x20, and a ratio of 3.0 gives 30x15 pixels that measure 10x5
    // points. A default fit leaves 80x40.
    for (const Case& c :
         {Case{{QSize(20, 20), Qt::IgnoreAspectRatio, 1.0}, {20, 20}, {20, 20}},
          Case{{QSize(20, 20), Qt::KeepAspectRatio, 1.0}, {20, 10}, {20, 10}},
          Case{{QSize(20, 20), Qt::KeepAspectRatioByExpanding, 1.0}, {40, 20}, {40, 20}},
          Case{{QSize(30, 30), Qt::KeepAspectRatio, 3.0}, {30, 15}, {10, 5}}, Case{{}, {80, 40}, {80, 40}}}) {
        SCOPED_TRACE(testing::Message()
                     << c.fit.pixels.width() << "x" << c.fit.pixels.height() << " mode " << int(c.fit.mode));
        const QImage image = ImageDecoder::decode(png(QSize(80, 40)), c.fit);
        EXPECT_EQ(image.size(), c.pixels);
        EXPECT_EQ(image.deviceIndependentSize(), c.points);
    }
}

TEST(ImageDecoder, BytesThatAreNoPictureGiveANullImage)
{
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("<html>gone</html>"), png(QSize(8, 8)).left(20)}) {
        SCOPED_TRACE(bytes.size());
        EXPECT_TRUE(ImageDecoder::decode(bytes, ImageFit{QSize(4, 4)}).isNull());
    }
}

/*
 * Encodes text into a black-on-white greyscale code picture with ZXing's writer, pastes a code
 * picture onto a white canvas with its centre at a given point, and decodes a QR code from any
 * picture with ZXing's reader. draw and placed together build frames for readQrCode or for the
 * app's own reader to decode.
 */
#include "support/CodePictures.h"

#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

namespace {
ZXing::BarcodeFormat toZXing(CodeReader::Format format)
{
    switch (format) {
    case CodeReader::Format::QRCode:
        return ZXing::BarcodeFormat::QRCode;
    case CodeReader::Format::EAN13:
        return ZXing::BarcodeFormat::EAN13;
    case CodeReader::Format::EAN8:
        return ZXing::BarcodeFormat::EAN8;
    case CodeReader::Format::Code128:
        return ZXing::BarcodeFormat::Code128;
    }
    // Only for a value outside the enum.
    return ZXing::BarcodeFormat::None;
}
} // namespace

QImage CodePictures::draw(CodeReader::Format format, const QString& text, const QSize& size)
{
    // The width and height are a request; the picture below takes the matrix's own dimensions.
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(toZXing(format))
                                        .setMargin(10)
                                        .setEncoding(ZXing::CharacterSet::UTF8)
                                        .encode(text.toStdWString(), size.width(), size.height());
    QImage picture(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < matrix.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < matrix.width(); ++x)
            row[x] = matrix.get(x, y) ? 0 : 255;
    }
    return picture;
}

QImage CodePictures::placed(const QImage& code, const QSize& canvas, const QPointF& centre)
{
    QImage picture(canvas, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Offsets by half the code's size so its centre lands on centre: a 200x200 code at (320,240)
    // is drawn from (220,140); anything off the canvas is clipped.
    painter.drawImage(QPointF(centre.x() - code.width() / 2.0, centre.y() - code.height() / 2.0), code);
    return picture;
}

QString CodePictures::readQrCode(const QImage& picture)
{
    // One luminance byte per pixel; bytesPerLine is passed as the stride because scan lines may be
    // padded.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(
        view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true));
    // A null QString when nothing could be decoded.
    return result.isValid() ? QString::fromStdWString(result.text()) : QString();
}

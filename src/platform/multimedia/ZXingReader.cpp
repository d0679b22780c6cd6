/*
 * Reads barcodes from a QImage with ZXing. The requested formats become one ZXing format set, and
 * the accuracy decides whether the slower search options are on. The picture is converted to 8-bit
 * grey and given to ZXing as a luminance view. The text of each valid result is returned in
 * ZXing's order.
 */
#include "platform/multimedia/ZXingReader.h"

#include <QImage>
#include <ZXing/ReadBarcode.h>

namespace {
// Any value outside the four cases gives None, which adds nothing to the set built in hintsFor.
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
    return ZXing::BarcodeFormat::None;
}

// QRCode and EAN13, for example, are searched in one pass. Thorough switches on trying harder,
// rotation and downscaling together; any other accuracy leaves all three off.
ZXing::DecodeHints hintsFor(const QList<CodeReader::Format>& formats, CodeReader::Accuracy accuracy)
{
    ZXing::BarcodeFormats wanted;
    for (CodeReader::Format format : formats)
        wanted |= toZXing(format);
    const bool thorough = accuracy == CodeReader::Accuracy::Thorough;
    ZXing::DecodeHints hints;
    hints.setFormats(wanted).setTryHarder(thorough).setTryRotate(thorough).setTryDownscale(thorough);
    return hints;
}
} // namespace

QStringList ZXingReader::read(const QImage& image, const QList<CodeReader::Format>& formats,
                              CodeReader::Accuracy accuracy)
{
    // Returns before ZXing is called, so it is never given an empty format set.
    if (image.isNull() || formats.isEmpty())
        return {};
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The view points into grey's pixels, so grey must live through ReadBarcodes. bytesPerLine is
    // passed as the row stride because QImage rows may be padded.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    QStringList texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hintsFor(formats, accuracy))) {
        if (result.isValid())
            texts << QString::fromStdString(result.text());
    }
    return texts;
}

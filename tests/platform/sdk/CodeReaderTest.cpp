/*
 * Tests CodeReader::read, which takes a picture, the formats to look for and an accuracy, and
 * returns the text of every code it finds. Pictures come from CodePictures: draw renders a code at
 * a size, and placed sets a picture into a larger one. The cases cover each camera format at both
 * accuracies, filtering by format, empty input, a turned code in a colour photo and two codes in
 * one picture.
 */
#include "platform/sdk/CodeReader.h"

#include "support/CodePictures.h"

#include <QTransform>
#include <gtest/gtest.h>

using Format = CodeReader::Format;

namespace {
// The formats the camera asks for. Passing all four shows that each read is not narrowed to the
// one format drawn.
const QList<Format> kCameraFormats{Format::QRCode, Format::EAN13, Format::EAN8, Format::Code128};
} // namespace

TEST(CodeReader, ReadsEachFormatBackIntoItsText)
{
    struct Case
    {
        Format format;
        const char* text;
        QSize size;
    };
    // The second QR case holds multi-byte UTF-8 text, which must come back unchanged.
    for (const Case& c :
         {Case{Format::QRCode, "http://127.0.0.1:8610/?mod=wap&act=help", {240, 240}},
          Case{Format::QRCode, "扫一扫 省钱", {240, 240}}, Case{Format::EAN13, "6901234567892", {300, 120}},
          Case{Format::EAN8, "96385074", {240, 100}}, Case{Format::Code128, "RB-2026-0042", {320, 100}}}) {
        SCOPED_TRACE(c.text);
        const QImage picture = CodePictures::placed(
            CodePictures::draw(c.format, QString::fromUtf8(c.text), c.size), {480, 360}, {240, 180});
        // Both accuracies must read these upright, plain codes.
        for (CodeReader::Accuracy accuracy : {CodeReader::Accuracy::Fast, CodeReader::Accuracy::Thorough})
            EXPECT_EQ(CodeReader::read(picture, kCameraFormats, accuracy),
                      QStringList{QString::fromUtf8(c.text)});
    }
}

TEST(CodeReader, ReadsOnlyTheFormatsAskedFor)
{
    const QImage barCode = CodePictures::draw(Format::EAN13, QStringLiteral("6901234567892"), {300, 120});
    // An EAN-13 code is not reported when only QR codes are asked for, and an empty format list
    // reads nothing at all.
    EXPECT_TRUE(CodeReader::read(barCode, {Format::QRCode}, CodeReader::Accuracy::Thorough).isEmpty());
    EXPECT_TRUE(CodeReader::read(barCode, {}, CodeReader::Accuracy::Thorough).isEmpty());
}

TEST(CodeReader, APictureWithoutACodeOrNoPictureReadsNothing)
{
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::gray);
    EXPECT_TRUE(CodeReader::read(blank, kCameraFormats, CodeReader::Accuracy::Thorough).isEmpty());
    EXPECT_TRUE(CodeReader::read(QImage(), kCameraFormats, CodeReader::Accuracy::Thorough).isEmpty());
}

// A photo holds the code askew and in colour; the thorough reading still finds it.
TEST(CodeReader, AThoroughReadingFindsATurnedCodeInAColourPhoto)
{
    const QString text = QStringLiteral("https://example.com/item?id=42");
    // The code is converted to RGB32 and turned 90 degrees before being set into an 800x600
    // picture, so the reader gets a rotated code in a full-colour image.
    QImage code = CodePictures::draw(Format::QRCode, text, {200, 200}).convertToFormat(QImage::Format_RGB32);
    code = code.transformed(QTransform().rotate(90));
    QImage photo = CodePictures::placed(code, {800, 600}, {300, 380});
    EXPECT_EQ(CodeReader::read(photo, {Format::QRCode}, CodeReader::Accuracy::Thorough), QStringList{text});
}

TEST(CodeReader, FindsEveryCodeOfAPicture)
{
    QImage picture = CodePictures::placed(
        CodePictures::draw(Format::QRCode, QStringLiteral("first"), {180, 180}), {600, 300}, {150, 150});
    const QImage second = CodePictures::draw(Format::QRCode, QStringLiteral("second"), {180, 180});
    // The second code's 180x180 pixels are copied into x 360..539 and y 60..239 of the 600x300
    // copy.
    QImage both = picture.copy();
    for (int y = 0; y < second.height(); ++y)
        for (int x = 0; x < second.width(); ++x)
            both.setPixel(360 + x, 60 + y, second.pixel(x, y));
    QStringList texts = CodeReader::read(both, {Format::QRCode}, CodeReader::Accuracy::Thorough);
    // The order in which codes are found is not fixed, so the texts are sorted before comparing.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

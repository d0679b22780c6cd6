/*
 * Loads the app's named pictures through ImageLibrary::named and checks them against kImages,
 * which pairs each name with its size in points. One test checks sizes. One compares the opaque
 * pixels of each plain tab icon with its selected twin, whose name ends in 1. One draws every
 * picture onto a sheet and saves it as a file.
 */
#include "platform/ui/ImageLibrary.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
struct Named
{
    const char* name;
    QSize size;
};

const Named kImages[] = {
    {"nav_home", {25, 25}},
    {"nav_high", {25, 25}},
    {"nav_shopping", {25, 25}},
    {"nav_stroll", {25, 25}},
    {"nav_me", {25, 25}},
    {"nav_home1", {25, 25}},
    {"nav_high1", {25, 25}},
    {"nav_shopping1", {25, 25}},
    {"nav_stroll1", {25, 25}},
    {"nav_me1", {25, 25}},
    {"return", {21, 21}},
    {"return-white", {21, 21}},
    {"return_white", {21, 21}},
    {"member_line1", {375, 1}},
    {"1", {375, 667}},
    {"2", {375, 667}},
    {"3", {375, 667}},
    {"LaunchImage-700", {320, 480}},
    {"LaunchImage-700-568h", {320, 568}},
    {"LaunchImage-800-667h", {375, 667}},
    {"LaunchImage-800-Portrait-736h", {414, 736}},
    {"APP底图.jpg", {400, 400}},
    {"notlogon", {220, 220}},
    {"taobao", {60, 60}},
    {"weixin", {60, 60}},
    {"qq", {60, 60}},
};

QPixmap named(const Named& image)
{
    return ImageLibrary::named(QString::fromUtf8(image.name));
}
} // namespace

// The pictures come from the resources linked into the app, by the names the screens use.
TEST(AppImages, EveryNamedPictureLoadsAtItsSizeInPoints)
{
    for (const Named& image : kImages) {
        SCOPED_TRACE(image.name);
        // deviceIndependentSize divides by the pixel ratio, so a 50×50 pixel picture at ratio 2
        // matches a 25×25 entry.
        EXPECT_EQ(named(image).deviceIndependentSize().toSize(), image.size);
    }
}

TEST(AppImages, SelectedTabIconsAreInTheAccentColourAndTheOthersGrey)
{
    // Keeps only fully opaque pixels, so anti-aliased edges and transparent padding do not affect
    // the colour checks.
    const auto colours = [](const QString& name) {
        const QImage image = ImageLibrary::named(name).toImage();
        QList<QColor> opaque;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).alpha() == 255)
                    opaque.append(image.pixelColor(x, y));
            }
        }
        return opaque;
    };
    for (const char* tab : {"nav_home", "nav_high", "nav_shopping", "nav_stroll", "nav_me"}) {
        SCOPED_TRACE(tab);
        const QList<QColor> plain = colours(QString::fromLatin1(tab));
        ASSERT_FALSE(plain.isEmpty());
        // A saturation below 30, on Qt's 0 to 255 scale, counts as grey.
        EXPECT_TRUE(
            std::all_of(plain.cbegin(), plain.cend(), [](const QColor& c) { return c.saturation() < 30; }));
        const QList<QColor> selected = colours(QString::fromLatin1(tab) + QLatin1Char('1'));
        // At least one opaque pixel must be exactly the accent colour 244, 62, 121.
        EXPECT_TRUE(selected.contains(QColor(244, 62, 121)));
    }
}

// Lays every picture out on one sheet in /tmp for a person to look at.
TEST(AppImages, DrawsAContactSheet)
{
    QImage sheet(1200, 900, QImage::Format_ARGB32);
    sheet.fill(QColor(200, 200, 205));
    QPainter painter(&sheet);
    QPoint at(10, 10);
    int rowHeight = 0;
    for (const Named& image : kImages) {
        const QPixmap picture = named(image);
        // picture.width() counts device pixels. Pictures wider than 100 pixels get up to 180
        // points of width and small ones up to 50, both at most 320 high with the aspect kept; for
        // example, 375×667 becomes 179×320.
        const QSize shown = picture.deviceIndependentSize().toSize().scaled(
            QSize(picture.width() > 100 ? 180 : 50, 320), Qt::KeepAspectRatio);
        // Wraps to a new row when the next picture would pass the sheet's right edge. The new row
        // starts 10 pixels below the tallest picture of the last row.
        if (at.x() + shown.width() > sheet.width()) {
            at = QPoint(10, at.y() + rowHeight + 10);
            rowHeight = 0;
        }
        painter.drawPixmap(QRect(at, shown), picture);
        at.rx() += shown.width() + 10;
        rowHeight = std::max(rowHeight, shown.height());
    }
    painter.end();
    // The sheet is saved outside the build tree, so a person can open it after the run.
    EXPECT_TRUE(sheet.save(QStringLiteral("/tmp/app-images.png")));
}

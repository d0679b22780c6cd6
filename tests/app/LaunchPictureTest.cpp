#include "app/CoreLaunchLite.h"
#include "app/LaunchSceneViewController.h"
#include "platform/ui/ImageLibrary.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

// The launch picture drawn off the main thread while the app starts is the drawing itself, at the
// screen's size.
TEST(LaunchPicture, APreparedPictureIsTheDrawingAtTheScreensSize)
{
    const QSize screen(320, 568);
    const QString name = CoreLaunchLite::launchImageName(screen.height());
    LaunchSceneViewController::preparePicture(screen);
    const QImage prepared = ImageLibrary::named(name).toImage();

    QSvgRenderer drawing(QStringLiteral(":/images/%1.svg").arg(name));
    QImage expected(screen, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    drawing.render(&painter);
    painter.end();
    EXPECT_EQ(prepared.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

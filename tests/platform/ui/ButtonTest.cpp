/*
 * Checks how Button draws its highlighted pictures and how it loads remote images through
 * ImageCache from a ScriptedServer. middleOf grabs the button and reads the pixel at its centre,
 * where the small foreground image is drawn, while a corner pixel shows the background.
 */
#include "platform/ui/Button.h"

#include "platform/net/ImageCache.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QBuffer>
#include <QImage>

namespace {
QPixmap filled(QColor colour, QSize size = {20, 20})
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

QColor middleOf(Button& button)
{
    const QImage shot = button.grab().toImage();
    return shot.pixelColor(shot.rect().center());
}
} // namespace

class ButtonTest : public AppTest
{
};

TEST_F(ButtonTest, PressedShowsTheHighlightedPicturesDimmedOnlyWhenAskedTo)
{
    Button button;
    button.resize(20, 20);
    button.setBackgroundImage(filled(Qt::white));
    button.setHighlightedBackgroundImage(filled(Qt::yellow));
    button.setImage(filled(Qt::red, {4, 4}));
    button.setHighlightedImage(filled(Qt::blue, {4, 4}));
    EXPECT_EQ(middleOf(button), QColor(Qt::red));
    button.setDown(true);
    // By default the pressed image is dimmed, so it is not pure blue.
    EXPECT_NE(middleOf(button), QColor(Qt::blue)) << "dimmed by default";
    button.setAdjustsImageWhenHighlighted(false);
    EXPECT_EQ(middleOf(button), QColor(Qt::blue));
    // The corner pixel shows the highlighted background.
    EXPECT_EQ(button.grab().toImage().pixelColor(1, 1), QColor(Qt::yellow));
}

TEST_F(ButtonTest, ARemotePictureReplacesThePlaceholderUnlessItFails)
{
    // Both caches are cleared so the picture has to be downloaded.
    ImageCache::shared().clearMemory();
    ImageCache::shared().clearDisk();
    ScriptedServer server;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    filled(Qt::green, {4, 4}).toImage().save(&buffer, "PNG");
    server.setReply(QStringLiteral("pic"), ScriptedServer::Reply::with("image/png", png));
    // A 404 reply makes this download fail.
    server.setReply(QStringLiteral("missing"), ScriptedServer::Reply::with("text/html", "gone", 404));

    Button shown;
    Button failed;
    shown.setImageWithUrl(QUrl(server.baseUrl() + QStringLiteral("pic")), filled(Qt::gray, {4, 4}));
    failed.setImageWithUrl(QUrl(server.baseUrl() + QStringLiteral("missing")), filled(Qt::gray, {4, 4}));
    // The placeholder shows until the download completes.
    EXPECT_EQ(shown.image().toImage().pixelColor(0, 0), QColor(Qt::gray));
    ASSERT_TRUE(
        waitFor([&] { return ImageCache::shared().downloadsInFlight() == 0 && server.requestCount() == 2; }));
    EXPECT_EQ(shown.image().toImage().pixelColor(0, 0), QColor(Qt::green));
    // A failed download keeps the placeholder.
    EXPECT_EQ(failed.image().toImage().pixelColor(0, 0), QColor(Qt::gray));
}

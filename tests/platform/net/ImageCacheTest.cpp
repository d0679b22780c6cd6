#include "platform/net/ImageCache.h"

#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QBuffer>
#include <QImage>

namespace {
QByteArray png(QColor colour)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}
} // namespace

class ImageCacheTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cache().clearMemory();
        cache().clearDisk();
    }

    static ImageCache& cache() { return ImageCache::shared(); }
    QUrl address(const QString& name) const { return QUrl(server_.baseUrl() + name); }

    ScriptedServer server_;
};

TEST_F(ImageCacheTest, DownloadsOnceThenAnswersFromMemoryThenFromDisk)
{
    server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::with("image/png", png(Qt::red)));
    QList<ImageCache::Source> sources;
    QObject context;
    const auto record = [&](const QPixmap& image, ImageCache::Source source) {
        EXPECT_EQ(image.size(), QSize(4, 3));
        sources << source;
    };
    // Two callers at once share one download.
    cache().loadImage(address(QStringLiteral("pic")), &context, record);
    cache().loadImage(address(QStringLiteral("pic")), &context, record);
    ASSERT_TRUE(waitFor([&] { return sources.size() == 2; }));
    EXPECT_EQ(server_.requestCount(), 1);

    cache().loadImage(address(QStringLiteral("pic")), &context, record);
    cache().clearMemory();
    cache().loadImage(address(QStringLiteral("pic")), &context, record);
    EXPECT_EQ(sources, (QList<ImageCache::Source>{ImageCache::Source::Network, ImageCache::Source::Network,
                                                  ImageCache::Source::Memory, ImageCache::Source::Disk}));
    EXPECT_EQ(server_.requestCount(), 1);
}

TEST_F(ImageCacheTest, FailuresGiveANullPictureAndTimeOutOnTheClock)
{
    server_.setReply(QStringLiteral("missing"), ScriptedServer::Reply::with("text/html", "gone", 404));
    server_.setReply(QStringLiteral("slow"), ScriptedServer::Reply::never());
    QObject context;
    int nulls = 0;
    const auto record = [&](const QPixmap& image, ImageCache::Source source) {
        EXPECT_TRUE(image.isNull());
        EXPECT_EQ(source, ImageCache::Source::None);
        ++nulls;
    };
    cache().loadImage(address(QStringLiteral("missing")), &context, record);
    cache().loadImage(address(QStringLiteral("slow")), &context, record, 1500);
    ASSERT_TRUE(waitFor([&] { return nulls == 1 && server_.requestCount() == 2; }));
    advance(1500);
    ASSERT_TRUE(waitFor([&] { return nulls == 2; }));
    EXPECT_EQ(cache().downloadsInFlight(), 0);
}

TEST_F(ImageCacheTest, ACallerThatIsGoneHearsNothing)
{
    server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::with("image/png", png(Qt::blue)));
    auto context = std::make_unique<QObject>();
    bool called = false;
    cache().loadImage(address(QStringLiteral("pic")), context.get(),
                      [&](const QPixmap&, ImageCache::Source) { called = true; });
    context.reset();
    ASSERT_TRUE(waitFor([&] { return cache().downloadsInFlight() == 0; }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(cache().cachedImage(address(QStringLiteral("pic"))).isNull());
}

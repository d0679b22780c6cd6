/*
 * Checks UIImageView::setUrlImg and setHeader. Both show the app's placeholder at once and then
 * fetch the image through the shared ImageCache. An image taken from the memory cache shows at
 * once at full alpha. One downloaded or read back from disk arrives at alpha 0 and fades in over
 * kFadeInMs. A failed download or an address that is not a web address leaves the placeholder.
 * setHeader rounds both the placeholder and the result and never fades. SetUp empties both cache
 * layers and scripts the server's replies, so each test starts uncached.
 */
#include "kit/UIImageViewBXExtension.h"

#include "platform/net/ImageCache.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QImage>

namespace {
QColor middleOf(const QPixmap& image)
{
    // Samples the middle pixel, so the check does not depend on the image's size.
    return image.toImage().pixelColor(image.width() / 2, image.height() / 2);
}

bool cornerIsClear(const QPixmap& image)
{
    // A clear corner is how the tests tell a round image from a square one.
    return image.toImage().pixelColor(0, 0).alpha() == 0;
}
} // namespace

class UIImageViewBXExtensionTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ImageCache::shared().clearMemory();
        ImageCache::shared().clearDisk();
        server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::png(Qt::red));
        // "missing" answers with a 404 and a body that is not an image, for the failure cases.
        server_.setReply(QStringLiteral("missing"), ScriptedServer::Reply::with("text/html", "gone", 404));
    }

    QString address(const QString& name) const { return server_.baseUrl() + name; }
    bool settled() const
    {
        // Needs at least one request to have reached the server, so a check made before the fetch
        // starts does not count as settled.
        return server_.requestCount() > 0 && ImageCache::shared().downloadsInFlight() == 0;
    }

    // Fetched once per test; cacheKey comparisons against it show whether a view still holds this
    // very pixmap.
    const QPixmap placeholder_ = ImageLibrary::named(UIImageView::kPlaceholderImageName);
    ScriptedServer server_;
};

TEST_F(UIImageViewBXExtensionTest, TheAppsPlaceholderShowsUntilTheDownloadFadesInOverASecond)
{
    ASSERT_FALSE(placeholder_.isNull());
    ImageView view;
    UIImageView::setUrlImg(&view, address(QStringLiteral("pic")));
    // Before any reply the view holds the placeholder itself, matched by cacheKey rather than by
    // pixels.
    EXPECT_EQ(view.image().cacheKey(), placeholder_.cacheKey());
    ASSERT_TRUE(waitFor([&] { return middleOf(view.image()) == QColor(Qt::red); }));
    // The new image starts at alpha 0. One millisecond before kFadeInMs it is still below 1, and
    // at kFadeInMs it reaches exactly 1.
    EXPECT_EQ(view.alpha(), 0.0);
    advance(UIImageView::kFadeInMs - 1);
    EXPECT_LT(view.alpha(), 1.0);
    advance(1);
    EXPECT_EQ(view.alpha(), 1.0);

    // Shown again from memory, at once.
    ImageView again;
    UIImageView::setUrlImg(&again, address(QStringLiteral("pic")));
    // The same address now comes from the memory cache, so the view shows it at once at full
    // alpha.
    EXPECT_EQ(middleOf(again.image()), QColor(Qt::red));
    EXPECT_EQ(again.alpha(), 1.0);
}

// Only a picture the memory cache holds shows at once; one read back from the disk fades in.
TEST_F(UIImageViewBXExtensionTest, APictureFromTheDiskCacheFadesInAsADownloadDoes)
{
    ImageView first;
    UIImageView::setUrlImg(&first, address(QStringLiteral("pic")));
    ASSERT_TRUE(waitFor([&] { return middleOf(first.image()) == QColor(Qt::red); }));
    advance(UIImageView::kFadeInMs);
    // Only the memory layer is dropped, so the next view must read the copy back from disk.
    ImageCache::shared().clearMemory();

    ImageView fromDisk;
    UIImageView::setUrlImg(&fromDisk, address(QStringLiteral("pic")));
    EXPECT_EQ(fromDisk.image().cacheKey(), placeholder_.cacheKey()) << "read off the main thread, later";
    ASSERT_TRUE(waitFor([&] { return middleOf(fromDisk.image()) == QColor(Qt::red); }));
    // The single request is the first view's, so the disk copy was used.
    EXPECT_EQ(server_.requestCount(), 1) << "read back, not downloaded again";
    EXPECT_EQ(fromDisk.alpha(), 0.0);
    EXPECT_TRUE(fromDisk.isFadingIn());
    advance(UIImageView::kFadeInMs);
    EXPECT_EQ(fromDisk.alpha(), 1.0);
}

TEST_F(UIImageViewBXExtensionTest, AFailedOrNonWebAddressKeepsThePlaceholder)
{
    ImageView failed;
    ImageView local;
    UIImageView::setUrlImg(&failed, address(QStringLiteral("missing")));
    UIImageView::setUrlImg(&local, QStringLiteral("/var/mobile/pic.png"));
    // The local path never reaches the server, so settled waits on the failed web request alone.
    ASSERT_TRUE(waitFor([&] { return settled(); }));
    // Lets queued completion handling run before the views are checked.
    processEvents();
    EXPECT_EQ(failed.image().cacheKey(), placeholder_.cacheKey());
    EXPECT_EQ(local.image().cacheKey(), placeholder_.cacheKey());
    // Only the web address was requested; the local path made no request.
    EXPECT_EQ(server_.requestCount(), 1);
}

TEST_F(UIImageViewBXExtensionTest, HeadersAreRoundWithoutAFade)
{
    ImageView header;
    UIImageView::setHeader(&header, address(QStringLiteral("pic")));
    // Even before the fetch the placeholder is rounded, and it keeps the placeholder's size.
    EXPECT_TRUE(cornerIsClear(header.image())) << "the round placeholder";
    EXPECT_EQ(header.image().size(), placeholder_.size());
    ASSERT_TRUE(waitFor([&] { return middleOf(header.image()) == QColor(Qt::red); }));
    EXPECT_TRUE(cornerIsClear(header.image()));
    EXPECT_EQ(header.alpha(), 1.0);
    EXPECT_FALSE(header.isFadingIn());

    ImageView failed;
    UIImageView::setHeader(&failed, address(QStringLiteral("missing")));
    // The second request is this header's; the first was the "pic" header above.
    ASSERT_TRUE(waitFor([&] { return settled() && server_.requestCount() == 2; }));
    processEvents();
    EXPECT_TRUE(cornerIsClear(failed.image()));
    EXPECT_EQ(failed.image().size(), placeholder_.size());
}

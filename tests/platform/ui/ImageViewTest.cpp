/*
 * Checks ImageView in three ways: where it places a picture for each content mode, that painting
 * does not wait on Qt's global thread pool, and that taps are off by default. It also loads
 * pictures by address through ImageCache against a ScriptedServer. The remote tests cover the
 * placeholder and fade-in, memory versus disk cache hits, shared and stale downloads, transforms,
 * and the size at which a picture arrives. colourOf reads a single pixel, which is enough because
 * every test picture is one flat colour.
 */
#include "platform/ui/ImageView.h"

#include "platform/net/ImageCache.h"
#include "platform/ui/ViewController.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {
QPixmap filled(QColor colour)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(colour);
    return pixmap;
}

QColor colourOf(const QPixmap& image)
{
    // A null pixmap gives an invalid QColor, so an absent picture never matches any expected
    // colour.
    return image.isNull() ? QColor() : image.toImage().pixelColor(0, 0);
}
} // namespace

TEST(ImageView, PlacesThePictureByContentMode)
{
    using Mode = ImageView::ContentMode;
    struct Case
    {
        Mode mode;
        QSizeF image;
        QRectF expected;
    };
    const QSizeF frame(200, 100);
    // The frame is 200×100. Fit 50×50 scales by 2 to 100×100, centred at x 50. Fit 400×100 scales
    // by 0.5 to 200×50 at y 25. Fill 50×50 scales by 4 to 200×200 at y −50. Center 400×120 stays
    // unscaled at (−100, −10). An empty image takes the whole frame.
    for (const Case& c : {Case{Mode::ScaleToFill, {50, 50}, {0, 0, 200, 100}},
                          Case{Mode::ScaleAspectFit, {50, 50}, {50, 0, 100, 100}},
                          Case{Mode::ScaleAspectFit, {400, 100}, {0, 25, 200, 50}},
                          Case{Mode::ScaleAspectFill, {50, 50}, {0, -50, 200, 200}},
                          Case{Mode::Center, {50, 50}, {75, 25, 50, 50}},
                          Case{Mode::Center, {400, 120}, {-100, -10, 400, 120}},
                          Case{Mode::ScaleAspectFit, {}, {0, 0, 200, 100}}}) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.image.width() << "x" << c.image.height());
        EXPECT_EQ(ImageView::imageRect(c.image, frame, c.mode), c.expected);
    }
}

using ImageViewOnScreenTest = UiTest;

// Every thread of Qt's pool is kept busy: a paint that hands work to the pool waits for them.
TEST_F(ImageViewOnScreenTest, APicturePartlyCoveredByAChildIsDrawnWithoutQtsThreadPool)
{
    QPixmap picture(300, 300);
    picture.fill(Qt::blue);
    auto* view = new ImageView(picture, setRoot(std::make_unique<ViewController>())->view());
    view->setGeometry(0, 0, 300, 300);
    auto* badge = new QWidget(view);
    badge->setAutoFillBackground(true);
    badge->setGeometry(100, 100, 60, 20);
    view->show();
    processEvents();

    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore release;
    constexpr int kHeldMs = 3000;
    // Fills every pool thread with a task that blocks for up to 3 s on the semaphore, so any paint
    // that queued work on the pool would stall.
    for (int thread = 0; thread < pool->maxThreadCount(); ++thread)
        pool->start([&release] { release.tryAcquire(1, kHeldMs); });
    QElapsedTimer painting;
    painting.start();
    view->repaint();
    const qint64 paintMs = painting.elapsed();
    // Frees the blocked tasks at once so waitForDone does not sit out the full 3 s.
    release.release(pool->maxThreadCount());
    pool->waitForDone();

    // The paint must finish well within the hold. Both sampled pixels lie outside the badge's
    // 100..160 × 100..120 area, so the picture is still drawn around the child.
    EXPECT_LT(paintMs, kHeldMs / 2);
    const QImage shown = view->grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 290), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(290, 110), QColor(Qt::blue));
}

TEST(ImageView, TakesNoTapsUntilAskedTo)
{
    ImageView view;
    EXPECT_FALSE(view.isUserInteractionEnabled());
    // With interaction off, the view is transparent to the mouse, so presses go to whatever lies
    // below it.
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
    view.setUserInteractionEnabled(true);
    EXPECT_FALSE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Every test starts with empty memory and disk caches, so the first request for an address always
// reaches the server. "late" is held unanswered until answerHeld supplies a reply.
class RemoteImageViewTest : public AppTest
{
protected:
    static constexpr qint64 kFadeMs = 1000;

    void SetUp() override
    {
        AppTest::SetUp();
        cache().clearMemory();
        cache().clearDisk();
        server_.setReply(QStringLiteral("red"), ScriptedServer::Reply::png(Qt::red, QSize(4, 4)));
        server_.setReply(QStringLiteral("blue"), ScriptedServer::Reply::png(Qt::blue, QSize(4, 4)));
        server_.setReply(QStringLiteral("missing"), ScriptedServer::Reply::with("text/html", "gone", 404));
        server_.setReply(QStringLiteral("late"), ScriptedServer::Reply::never());
    }

    static ImageCache& cache() { return ImageCache::shared(); }
    QUrl address(const QString& name) const { return QUrl(server_.baseUrl() + name); }
    void show(ImageView& view, const QString& name) const
    {
        view.setImageWithUrl(address(name), placeholder_, kFadeMs);
    }
    // True once the cache has no download in flight, whether it succeeded or failed.
    static bool settled() { return cache().downloadsInFlight() == 0; }

    const QPixmap placeholder_ = filled(Qt::gray);
    ScriptedServer server_;
};

TEST_F(RemoteImageViewTest, ADownloadedPictureReplacesThePlaceholderAndFadesIn)
{
    ImageView view;
    show(view, QStringLiteral("red"));
    // The placeholder and the address are both in place before any byte arrives.
    EXPECT_EQ(colourOf(view.image()), QColor(Qt::gray));
    EXPECT_EQ(view.imageUrl(), address(QStringLiteral("red")));
    ASSERT_TRUE(waitFor([&] { return colourOf(view.image()) == QColor(Qt::red); }));
    EXPECT_EQ(view.alpha(), 0.0);
    advance(kFadeMs / 2);
    // The fade runs linearly from alpha 0 to 1, so half of kFadeMs gives about 0.5.
    EXPECT_NEAR(view.alpha(), 0.5, 0.02);
    advance(kFadeMs / 2);
    EXPECT_EQ(view.alpha(), 1.0);
    EXPECT_FALSE(view.isFadingIn());
}

// Only the memory cache is quick enough to show a picture as if it had always been there.
TEST_F(RemoteImageViewTest, APictureFromMemoryShowsAtOnceOneFromDiskFadesIn)
{
    // Memory holds the picture at the size of the views that showed it.
    ImageView first;
    // This first load goes over the network and leaves the picture in both memory and disk.
    show(first, QStringLiteral("red"));
    ASSERT_TRUE(waitFor([&] { return colourOf(first.image()) == QColor(Qt::red); }));
    for (bool fromDisk : {false, true}) {
        SCOPED_TRACE(fromDisk ? "disk" : "memory");
        if (fromDisk)
            cache().clearMemory();
        ImageView view;
        show(view, QStringLiteral("red"));
        if (fromDisk) {
            EXPECT_EQ(colourOf(view.image()), QColor(Qt::gray)) << "read off the main thread, later";
            ASSERT_TRUE(waitFor([&] { return colourOf(view.image()) == QColor(Qt::red); }));
        }
        EXPECT_EQ(colourOf(view.image()), QColor(Qt::red));
        // A memory hit shows at full alpha with no fade; a disk hit arrives later and fades in
        // like a download.
        EXPECT_EQ(view.alpha(), fromDisk ? 0.0 : 1.0);
        EXPECT_EQ(view.isFadingIn(), fromDisk);
        advance(kFadeMs);
        EXPECT_EQ(view.alpha(), 1.0);
    }
    // Both rounds came from the cache, so the server saw only the first view's request.
    EXPECT_EQ(server_.requestCount(), 1);
}

TEST_F(RemoteImageViewTest, APictureThatCannotBeHadKeepsThePlaceholder)
{
    ImageView failed;
    show(failed, QStringLiteral("missing"));
    // Waits for the 404 to be fully handled; processEvents then delivers any result still queued
    // before the placeholder is checked.
    ASSERT_TRUE(waitFor([&] { return server_.requestCount() == 1 && settled(); }));
    processEvents();
    EXPECT_EQ(colourOf(failed.image()), QColor(Qt::gray));
    EXPECT_EQ(failed.alpha(), 1.0);

    for (const QString& address :
         {QStringLiteral("ftp://127.0.0.1/red"), QStringLiteral("red.png"), QString()}) {
        SCOPED_TRACE(address.toStdString());
        ImageView view;
        view.setImageWithUrl(QUrl(address), placeholder_, kFadeMs);
        EXPECT_EQ(colourOf(view.image()), QColor(Qt::gray));
        EXPECT_TRUE(settled());
    }
    processEvents();
    EXPECT_EQ(server_.requestCount(), 1) << "nothing sent for addresses that are not http";
}

TEST_F(RemoteImageViewTest, ViewsOfOneAddressShareOneDownload)
{
    ImageView first;
    ImageView second;
    show(first, QStringLiteral("blue"));
    show(second, QStringLiteral("blue"));
    ASSERT_TRUE(waitFor([&] {
        return colourOf(first.image()) == QColor(Qt::blue) && colourOf(second.image()) == QColor(Qt::blue);
    }));
    // The second view joins the first view's download instead of sending its own request.
    EXPECT_EQ(server_.requestCount(), 1);
}

TEST_F(RemoteImageViewTest, AReusedViewNeverShowsItsOldAddressesPicture)
{
    // Another view keeps the old download going, so that its picture does arrive, late.
    ImageView reused;
    ImageView other;
    show(reused, QStringLiteral("late"));
    show(other, QStringLiteral("late"));
    ASSERT_TRUE(waitFor([&] { return server_.requestCount() == 1; }));
    // The reused view moves to "blue" while "late" is still pending, which other keeps alive.
    show(reused, QStringLiteral("blue"));
    ASSERT_TRUE(waitFor([&] { return colourOf(reused.image()) == QColor(Qt::blue); }));
    server_.answerHeld(QStringLiteral("late"), ScriptedServer::Reply::png(Qt::red, QSize(4, 4)));
    ASSERT_TRUE(waitFor([&] { return colourOf(other.image()) == QColor(Qt::red); }));
    // The red reply for "late" reaches only the view that still wants that address.
    EXPECT_EQ(colourOf(reused.image()), QColor(Qt::blue));
    EXPECT_EQ(reused.imageUrl(), address(QStringLiteral("blue")));
}

TEST_F(RemoteImageViewTest, ANewAddressDuringAFadeShowsItsPlaceholderFullyOpaque)
{
    ImageView view;
    show(view, QStringLiteral("red"));
    ASSERT_TRUE(waitFor([&] { return view.isFadingIn(); }));
    advance(kFadeMs / 4);
    // Changing address mid-fade drops the fade and shows the new placeholder fully opaque.
    show(view, QStringLiteral("late"));
    EXPECT_FALSE(view.isFadingIn());
    EXPECT_EQ(view.alpha(), 1.0);
    EXPECT_EQ(colourOf(view.image()), QColor(Qt::gray));
}

TEST_F(RemoteImageViewTest, TheTransformShapesTheLoadedPictureOnly)
{
    ImageView view;
    // A fade of 0 shows the picture at once; the transform turns the loaded picture green but
    // never touches the placeholder.
    view.setImageWithUrl(address(QStringLiteral("red")), placeholder_, 0,
                         [](const QPixmap&) { return filled(Qt::green); });
    EXPECT_EQ(colourOf(view.image()), QColor(Qt::gray));
    ASSERT_TRUE(waitFor([&] { return colourOf(view.image()) == QColor(Qt::green); }));
    EXPECT_FALSE(view.isFadingIn()) << "no fade asked for";
}

TEST_F(RemoteImageViewTest, APictureArrivesAtTheViewsSizeTimesItsPixelRatio)
{
    using Mode = ImageView::ContentMode;
    server_.setReply(QStringLiteral("wide"), ScriptedServer::Reply::png(Qt::red, QSize(80, 40)));
    struct Case
    {
        Mode mode;
        QSizeF shown;
    };
    // The source is 80×40 in a 20×20 view. Fit gives 20×10. Fill scales to the 20 px height,
    // giving 40×20. Center keeps 80×40. ScaleToFill uses a 20×10 view, so the picture is 20×10.
    for (const Case& c : {Case{Mode::ScaleToFill, {20, 10}}, Case{Mode::ScaleAspectFit, {20, 10}},
                          Case{Mode::ScaleAspectFill, {40, 20}}, Case{Mode::Center, {80, 40}}}) {
        SCOPED_TRACE(int(c.mode));
        ImageView view;
        view.resize(20, 20);
        view.setContentMode(c.mode);
        if (c.mode == Mode::ScaleToFill)
            view.resize(20, 10);
        show(view, QStringLiteral("wide"));
        ASSERT_TRUE(waitFor([&] { return colourOf(view.image()) == QColor(Qt::red); }));
        EXPECT_EQ(view.image().deviceIndependentSize(), c.shown);
        // The pixmap holds device pixels, so its pixel size is the shown size times the view's
        // pixel ratio.
        EXPECT_EQ(QSizeF(view.image().size()), c.shown * view.devicePixelRatioF());
        EXPECT_EQ(ImageView::imageRect(view.image().deviceIndependentSize(), view.size(), c.mode).size(),
                  c.shown)
            << "drawn as it is, without scaling";
    }
}

TEST_F(RemoteImageViewTest, AViewResizedAfterItsAddressGetsThePictureAtItsNewSize)
{
    server_.setReply(QStringLiteral("big"), ScriptedServer::Reply::png(Qt::red, QSize(64, 64)));
    ImageView view;
    view.resize(4, 4);
    view.show();
    show(view, QStringLiteral("big"));
    // The resize comes after the address was set; the picture still arrives at 16×8, with no
    // second request.
    view.resize(16, 8);
    ASSERT_TRUE(waitFor([&] {
        return colourOf(view.image()) == QColor(Qt::red) &&
               view.image().deviceIndependentSize() == QSizeF(16, 8);
    }));
    EXPECT_EQ(server_.requestCount(), 1);
}

TEST_F(RemoteImageViewTest, APictureSetByHandIsNotReplacedWhenTheViewIsResized)
{
    ImageView view;
    view.resize(4, 4);
    view.show();
    show(view, QStringLiteral("red"));
    ASSERT_TRUE(waitFor([&] { return colourOf(view.image()) == QColor(Qt::red); }));
    // A picture set by hand takes over, so the resize must not bring the downloaded one back.
    view.setImage(filled(Qt::green));
    view.resize(8, 8);
    processEvents();
    // Lets any reload the resize might have started finish and be delivered before the colour is
    // checked.
    ASSERT_TRUE(waitFor([] { return settled(); }));
    processEvents();
    EXPECT_EQ(colourOf(view.image()), QColor(Qt::green));
}

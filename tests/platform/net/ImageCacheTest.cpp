/*
 * Tests the shared image cache. It must make one download per address shared among concurrent
 * callers, answer from memory at once and from disk later, give null pictures on failure or
 * timeout, and stay silent for callers that are cancelled or destroyed. Pictures are decoded off
 * the main thread at the requested fit, and a decode left waiting in the idle scheduling class is
 * rerun in the normal class with only one answer. Because the cache is a process-wide singleton,
 * SetUp empties both memory and disk and TearDown clears the decode hook, so no test sees another
 * test's pictures or hook.
 */
#include "platform/net/ImageCache.h"

#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkReply>
#include <QSemaphore>
#include <QThread>
#include <sched.h>

class ImageCacheTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cache().clearMemory();
        cache().clearDisk();
    }
    void TearDown() override
    {
        cache().setDecodeHook({});
        AppTest::TearDown();
    }

    static ImageCache& cache() { return ImageCache::shared(); }
    QUrl address(const QString& name) const { return QUrl(server_.baseUrl() + name); }

    ScriptedServer server_;
};

TEST_F(ImageCacheTest, DownloadsOnceThenAnswersFromMemoryThenFromDisk)
{
    server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::png(Qt::red, QSize(4, 3)));
    QList<ImageCache::Source> sources;
    QObject context;
    // Every answer, whatever its source, must carry the 4 by 3 picture the server sent.
    const auto record = [&](const QPixmap& image, ImageCache::Source source) {
        EXPECT_EQ(image.size(), QSize(4, 3));
        sources << source;
    };
    // Two callers at once share one download.
    cache().loadImage(address(QStringLiteral("pic")), &context, record);
    cache().loadImage(address(QStringLiteral("pic")), &context, record);
    ASSERT_TRUE(waitFor([&] { return sources.size() == 2; }));
    EXPECT_EQ(server_.requestCount(), 1);

    // The memory answer comes inside this call, making three; the call after clearMemory must find
    // the picture on disk instead.
    cache().loadImage(address(QStringLiteral("pic")), &context, record);
    cache().clearMemory();
    cache().loadImage(address(QStringLiteral("pic")), &context, record);
    EXPECT_EQ(sources.size(), 3) << "the disk is read off the main thread, later";
    ASSERT_TRUE(waitFor([&] { return sources.size() == 4; }));
    EXPECT_EQ(sources, (QList<ImageCache::Source>{ImageCache::Source::Network, ImageCache::Source::Network,
                                                  ImageCache::Source::Memory, ImageCache::Source::Disk}));
    // There is still one request, because neither the memory nor the disk answers touched the
    // network.
    EXPECT_EQ(server_.requestCount(), 1);
}

// The main thread never carries a picture's download: it hears only of its end.
TEST_F(ImageCacheTest, APictureDownloadsOffTheMainThread)
{
    server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::never());
    QObject context;
    cache().loadImage(address(QStringLiteral("pic")), &context, {});
    ASSERT_TRUE(waitFor([&] { return server_.requestCount() == 1; }));
    // A QNetworkReply among the application object's children would be one made on the main
    // thread.
    for (QObject* reply : QCoreApplication::instance()->findChildren<QNetworkReply*>())
        ADD_FAILURE() << "a reply on the main thread: " << reply->metaObject()->className();
    // Cancelling lets the never-answering download be dropped rather than left running into later
    // tests.
    cache().cancelLoads(&context);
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
    // This address never answers and gets a 1500 ms timeout; the 404 address answers first with a
    // null picture.
    cache().loadImage(address(QStringLiteral("slow")), &context, record, 1500);
    // Both requests must reach the server before the clock moves, or the slow one's timeout could
    // start after the advance.
    ASSERT_TRUE(waitFor([&] { return nulls == 1 && server_.requestCount() == 2; }));
    advance(1500);
    ASSERT_TRUE(waitFor([&] { return nulls == 2; }));
    // Neither failure may leave a download counted as in flight.
    EXPECT_EQ(cache().downloadsInFlight(), 0);
}

TEST_F(ImageCacheTest, ACallerThatIsGoneHearsNothing)
{
    server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::png(Qt::blue, QSize(4, 3)));
    auto context = std::make_unique<QObject>();
    bool called = false;
    cache().loadImage(address(QStringLiteral("pic")), context.get(),
                      [&](const QPixmap&, ImageCache::Source) { called = true; });
    // The context dies before the download finishes, yet the download still completes and keeps
    // the picture.
    context.reset();
    ASSERT_TRUE(waitFor([&] { return cache().downloadsInFlight() == 0; }));
    EXPECT_FALSE(called);

    QObject later;
    QPixmap kept;
    cache().loadImage(address(QStringLiteral("pic")), &later,
                      [&](const QPixmap& image, ImageCache::Source) { kept = image; });
    ASSERT_TRUE(waitFor([&] { return !kept.isNull(); }));
    EXPECT_EQ(server_.requestCount(), 1) << "the picture was kept for the next caller";
}

TEST_F(ImageCacheTest, OnlyWebAddressesAreDownloaded)
{
    QObject context;
    // The ftp and file schemes, a relative path, a host-less http address and an empty address are
    // all refused without a request.
    for (const QString& address :
         {QStringLiteral("ftp://127.0.0.1/pic"), QStringLiteral("file:///tmp/pic.png"),
          QStringLiteral("pic.png"), QStringLiteral("http://"), QString()}) {
        SCOPED_TRACE(address.toStdString());
        int calls = 0;
        cache().loadImage(QUrl(address), &context, [&](const QPixmap& image, ImageCache::Source source) {
            EXPECT_TRUE(image.isNull());
            EXPECT_EQ(source, ImageCache::Source::None);
            ++calls;
        });
        // The callback runs inside loadImage itself, before any events are processed.
        EXPECT_EQ(calls, 1) << "answered at once";
    }
    EXPECT_EQ(cache().downloadsInFlight(), 0);
    // Running the loop afterwards shows that no request was started later either.
    processEvents();
    EXPECT_EQ(server_.requestCount(), 0);
}

TEST_F(ImageCacheTest, ACancelledCallerHearsNothingAndAnUnwantedDownloadIsDropped)
{
    server_.setReply(QStringLiteral("held"), ScriptedServer::Reply::never());
    server_.setReply(QStringLiteral("shared"), ScriptedServer::Reply::never());
    QObject cell;
    QObject other;
    QStringList heard;
    const auto record = [&](const QString& name) {
        return [&heard, name](const QPixmap&, ImageCache::Source) { heard << name; };
    };
    // The cell wants two addresses, one of them shared with another caller. Cancelling the cell
    // must drop held, which nobody else wants, but keep shared.
    cache().loadImage(address(QStringLiteral("held")), &cell, record(QStringLiteral("cell held")));
    cache().loadImage(address(QStringLiteral("shared")), &cell, record(QStringLiteral("cell shared")));
    cache().loadImage(address(QStringLiteral("shared")), &other, record(QStringLiteral("other shared")));
    ASSERT_TRUE(waitFor([&] { return server_.requestCount() == 2; }));

    cache().cancelLoads(&cell);
    processEvents();
    EXPECT_EQ(cache().downloadsInFlight(), 1) << "the shared one is still wanted";
    server_.answerHeld(QStringLiteral("shared"), ScriptedServer::Reply::png(Qt::green, QSize(4, 3)));
    ASSERT_TRUE(waitFor([&] { return !heard.isEmpty(); }));
    // Only the remaining caller hears the shared picture, and neither of the cancelled cell's
    // callbacks ever runs.
    EXPECT_EQ(heard, QStringList{QStringLiteral("other shared")});
    EXPECT_EQ(cache().downloadsInFlight(), 0);
}

TEST_F(ImageCacheTest, AskingAgainInTheSameTurnKeepsTheDownload)
{
    server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::png(Qt::red, QSize(4, 3)));
    QObject cell;
    QList<ImageCache::Source> sources;
    const auto record = [&](const QPixmap&, ImageCache::Source source) { sources << source; };
    cache().loadImage(address(QStringLiteral("pic")), &cell, record);
    // A list reloading its cells cancels and asks again for the same picture.
    cache().cancelLoads(&cell);
    // The cancel and the second request fall in the same turn, so the first download is kept and
    // answers once, from the network.
    cache().loadImage(address(QStringLiteral("pic")), &cell, record);
    ASSERT_TRUE(waitFor([&] { return !sources.isEmpty(); }));
    EXPECT_EQ(sources, QList<ImageCache::Source>{ImageCache::Source::Network});
    EXPECT_EQ(server_.requestCount(), 1);
}

TEST_F(ImageCacheTest, PicturesAreDecodedOffTheMainThreadAtTheSizeTheyAreShown)
{
    QMutex mutex;
    QList<QThread*> decoders;
    cache().setDecodeHook([&] {
        const QMutexLocker lock(&mutex);
        decoders << QThread::currentThread();
    });
    server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::png(Qt::red, QSize(40, 20)));
    // The target is 20 by 10 pixels at a device pixel ratio of 2, ignoring aspect, so the 40 by 20
    // source is scaled to 20 by 10 pixels and lays out as 10 by 5.
    const ImageFit fit{QSize(20, 10), Qt::IgnoreAspectRatio, 2.0};
    QObject context;
    QPixmap shown;
    QList<ImageCache::Source> sources;
    const auto record = [&](const QPixmap& image, ImageCache::Source source) {
        shown = image;
        sources << source;
    };
    cache().loadImage(address(QStringLiteral("pic")), fit, &context, record);
    ASSERT_TRUE(waitFor([&] { return !sources.isEmpty(); }));
    EXPECT_EQ(shown.size(), QSize(20, 10));
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(10, 5));

    // Held at that size: the same size comes from memory at once, another is decoded from the disk.
    cache().loadImage(address(QStringLiteral("pic")), fit, &context, record);
    // The memory answer is synchronous, so the count is two without waiting.
    EXPECT_EQ(sources.size(), 2);
    // A different fit of 8 by 4 is not held in memory, so it is decoded again from the disk copy
    // rather than downloaded.
    cache().loadImage(address(QStringLiteral("pic")), ImageFit{QSize(8, 4)}, &context, record);
    ASSERT_TRUE(waitFor([&] { return sources.size() == 3; }));
    EXPECT_EQ(shown.size(), QSize(8, 4));
    EXPECT_EQ(sources, (QList<ImageCache::Source>{ImageCache::Source::Network, ImageCache::Source::Memory,
                                                  ImageCache::Source::Disk}));
    EXPECT_EQ(server_.requestCount(), 1);

    // The hook appends from decoder threads, so the list is read under the same mutex.
    const QMutexLocker lock(&mutex);
    ASSERT_FALSE(decoders.isEmpty());
    // Every decode, including the one from disk, must have run on a thread other than the
    // application's.
    for (QThread* thread : decoders)
        EXPECT_NE(thread, QCoreApplication::instance()->thread());
}

TEST_F(ImageCacheTest, ACallerGoneWhileThePictureIsDecodedHearsNothing)
{
    server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::png(Qt::blue, QSize(4, 3)));
    QObject keeper;
    bool loaded = false;
    // A first load fills the disk copy, and clearing memory makes the next load decode from the
    // disk.
    cache().loadImage(address(QStringLiteral("pic")), &keeper,
                      [&](const QPixmap&, ImageCache::Source) { loaded = true; });
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    cache().clearMemory();

    auto context = std::make_unique<QObject>();
    bool called = false;
    cache().loadImage(address(QStringLiteral("pic")), context.get(),
                      [&](const QPixmap&, ImageCache::Source) { called = true; });
    // The context is destroyed while the disk decode is under way, so its answer must be dropped.
    context.reset();
    ASSERT_TRUE(waitFor([&] { return cache().downloadsInFlight() == 0; }));
    // Processing events after the count drops lets any queued answer be delivered, which must not
    // happen.
    processEvents();
    EXPECT_FALSE(called);
}

TEST_F(ImageCacheTest, APictureCancelledWhileTheDiskIsReadIsNotDownloaded)
{
    server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::png(Qt::red, QSize(4, 3)));
    QObject cell;
    // The load is cancelled at once, before the disk lookup ends; the disk is empty, so a live
    // caller would have gone on to download.
    cache().loadImage(address(QStringLiteral("pic")), &cell, [](const QPixmap&, ImageCache::Source) {});
    // A fast scroll takes the cell away before its picture is looked for on the disk.
    cache().cancelLoads(&cell);
    ASSERT_TRUE(waitFor([&] { return cache().downloadsInFlight() == 0; }));
    processEvents();
    EXPECT_EQ(server_.requestCount(), 0);
}

// The first run waits in the hook as an idle-class thread does on a machine busy with other work.
TEST_F(ImageCacheTest, ADecodeLateInTheIdleClassRunsAgainInTheNormalClassAndAnswersOnce)
{
    QSemaphore held;
    QMutex mutex;
    QList<int> classes;
    // Only the first run, the one that finds the list empty, blocks on the semaphore for up to 10
    // seconds; later runs record their scheduling class and go on.
    cache().setDecodeHook([&] {
        bool first = false;
        {
            const QMutexLocker lock(&mutex);
            first = classes.isEmpty();
            classes << sched_getscheduler(0);
        }
        if (first)
            held.tryAcquire(1, 10000);
    });
    server_.setReply(QStringLiteral("pic"), ScriptedServer::Reply::png(Qt::red, QSize(4, 3)));
    QObject context;
    QList<ImageCache::Source> sources;
    QElapsedTimer waited;
    waited.start();
    cache().loadImage(address(QStringLiteral("pic")), &context,
                      [&](const QPixmap&, ImageCache::Source source) { sources << source; });
    // The answer must arrive while the first run still waits, and not before kLateDecodeMs has
    // passed.
    ASSERT_TRUE(waitFor([&] { return !sources.isEmpty(); })) << "answered while the first run waits";
    EXPECT_GE(waited.elapsed(), ImageCache::kLateDecodeMs);
    // Releasing the first run and then waiting 100 ms gives it time to finish, showing that its
    // late result adds no second answer.
    held.release();
    waitFor([] { return false; }, 100);
    EXPECT_EQ(sources, QList<ImageCache::Source>{ImageCache::Source::Network});
    const QMutexLocker lock(&mutex);
    ASSERT_GE(classes.size(), 2);
    EXPECT_EQ(classes.at(0), SCHED_IDLE);
    EXPECT_EQ(classes.at(1), SCHED_OTHER);
}

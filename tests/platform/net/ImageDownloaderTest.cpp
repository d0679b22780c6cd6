/*
 * Runs an ImageDownloader on a thread of its own and checks that each fetch ends with one fetched
 * signal carrying its id and either the bytes or an error text. SetUp moves the downloader to the
 * thread and connects fetched to a receiver on the test thread, so endings are queued back and
 * appended to ends. fetch and abort are queued onto the downloader's thread through invokeMethod.
 */
#include "platform/net/ImageDownloader.h"

#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QThread>

// A downloader in a thread of its own, as the picture cache runs it.
class ImageDownloaderTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        downloader = new ImageDownloader;
        downloader->moveToThread(&thread);
        QObject::connect(downloader, &ImageDownloader::fetched, &receiver,
                         [this](quint64 id, const QByteArray& data, const QString& error) {
                             ends.append({id, data, error});
                         });
        thread.start();
    }

    void TearDown() override
    {
        // deleteLater is queued to the downloader's own thread before its loop is told to quit, so
        // the object is deleted on the thread it lives in.
        QMetaObject::invokeMethod(downloader, &QObject::deleteLater);
        thread.quit();
        thread.wait();
        AppTest::TearDown();
    }

    void fetch(quint64 id, const QString& name)
    {
        const QUrl url(server.baseUrl() + name);
        // The URL is built here and captured by value, since the lambda runs later on the other
        // thread.
        QMetaObject::invokeMethod(downloader, [this, id, url] { downloader->fetch(id, url); });
    }

    struct End
    {
        quint64 id;
        QByteArray data;
        QString error;
    };

    ScriptedServer server;
    QThread thread;
    QObject receiver;
    ImageDownloader* downloader = nullptr;
    QList<End> ends;
};

TEST_F(ImageDownloaderTest, EachDownloadEndsOnceUnderItsOwnNumberWithItsBytesOrItsFailure)
{
    server.setReply(QStringLiteral("pic"), ScriptedServer::Reply::png(Qt::red, QSize(4, 3)));
    server.setReply(QStringLiteral("gone"), ScriptedServer::Reply::with("text/plain", "no", 404));
    server.setReply(QStringLiteral("slow"), ScriptedServer::Reply::never());
    fetch(1, QStringLiteral("pic"));
    fetch(2, QStringLiteral("pic"));
    fetch(3, QStringLiteral("gone"));
    fetch(4, QStringLiteral("slow"));
    // Three endings (two pictures and the 404) must arrive while the request the server never
    // answers has still been made. Only then is it aborted, so its failure becomes the fourth
    // ending.
    ASSERT_TRUE(waitFor([&] { return ends.size() == 3 && server.requestCount() == 4; }));
    QMetaObject::invokeMethod(downloader, [this] { downloader->abort(4); });
    ASSERT_TRUE(waitFor([&] { return ends.size() == 4; }));

    // Endings of different requests can come back in any order. Sorting by id lets ends.at(id - 1)
    // pick each request's ending.
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.id < b.id; });
    for (const quint64 id : {1, 2}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(QImage::fromData(ends.at(id - 1).data).isNull());
        EXPECT_TRUE(ends.at(id - 1).error.isNull());
    }
    for (const quint64 id : {3, 4}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ends.at(id - 1).data.isEmpty());
        EXPECT_FALSE(ends.at(id - 1).error.isEmpty());
    }
}

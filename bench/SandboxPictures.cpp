/*
 * Starts a rebate-sandbox process, or reuses the origin a parent process left in
 * REBATE_BENCH_PICTURES, and fetches every sample picture once so the sandbox has drawn them all
 * before any benchmark runs. shared() builds the single instance lazily. The constructor runs
 * start() and then drawAll(); each step records a failure in error_, which skips the steps after
 * it. The origin is published to the environment only when both steps succeed. Picture addresses
 * are built from origin_ by pictureUrl, with goods and banner indexes wrapped onto the catalogue.
 */
#include "SandboxPictures.h"

#include "startup/SandboxProcess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {
// The sandbox's sample catalogue: goods 10001 to 10245, each with its main picture "goods-ID", and
// the home banners "banner-1" onwards.
constexpr int kFirstGoodsId = 10001;
constexpr int kSandboxGoods = 245;
constexpr int kSandboxBanners = 4;
constexpr int kGoodsPictureSide = 480;
// The sandbox draws the whole catalogue on first asking: seconds on a busy machine.
constexpr int kDrawTimeoutMs = 180000;
constexpr int kStopTimeoutMs = 5000;
const char* const kOriginVariable = "REBATE_BENCH_PICTURES";

std::unique_ptr<SandboxPictures>& instance()
{
    // A function-local static, so the holder exists on first call and can be emptied by the post
    // routine before static destruction.
    static std::unique_ptr<SandboxPictures> pictures;
    return pictures;
}

QString goodsName(int good)
{
    // Any index wraps onto the catalogue: good 0 gives goods-10001, good 245 gives goods-10001
    // again, good 250 gives goods-10006.
    return QStringLiteral("goods-%1").arg(kFirstGoodsId + good % kSandboxGoods);
}

QString bannerName(int banner)
{
    // Banner 5 wraps to banner-2, since 1 + 5 % 4 = 2.
    return QStringLiteral("banner-%1").arg(1 + banner % kSandboxBanners);
}
} // namespace

const SandboxPictures& SandboxPictures::shared()
{
    if (!instance()) {
        instance().reset(new SandboxPictures);
        // The sandbox stops while the application's event machinery still stands.
        qAddPostRoutine([] { instance().reset(); });
    }
    return *instance();
}

SandboxPictures::SandboxPictures()
{
    // A child finds its parent's origin and skips starting and drawing, so its byte counts stay 0
    // and error_ stays empty.
    origin_ = qEnvironmentVariable(kOriginVariable);
    if (!origin_.isEmpty())
        return;
    start();
    if (error_.isEmpty())
        drawAll();
    if (error_.isEmpty())
        qputenv(kOriginVariable, origin_.toUtf8());
}

SandboxPictures::~SandboxPictures()
{
    // In a child the process was never started, so nothing is stopped.
    if (sandbox_.state() == QProcess::NotRunning)
        return;
    sandbox_.terminate();
    // Terminate asks the process to end, and the wait is bounded to 5 s so teardown cannot hang.
    sandbox_.waitForFinished(kStopTimeoutMs);
}

void SandboxPictures::start()
{
    // data_ is the temporary folder handed to the sandbox as its data path, and it lives as long
    // as this object.
    if (!data_.isValid()) {
        error_ = QStringLiteral("no temporary folder for the sandbox");
        return;
    }
    const std::optional<QString> origin = SandboxProcess::start(sandbox_, data_.path());
    if (!origin) {
        error_ = QStringLiteral("rebate-sandbox did not start");
        return;
    }
    origin_ = *origin;
}

// Asks for every picture once, all at a time, so that the sandbox draws them before any benchmark
// runs, and checks that the goods pictures are what the sandbox serves its clients.
void SandboxPictures::drawAll()
{
    QNetworkAccessManager network;
    QStringList names;
    for (int good = 0; good < kSandboxGoods; ++good)
        names.append(goodsName(good));
    for (int banner = 0; banner < kSandboxBanners; ++banner)
        names.append(bannerName(banner));
    // Counts replies not yet finished: each handler decrements it, and the last one quits the
    // loop. Here 245 goods plus 4 banners make 249.
    qsizetype pending = names.size();
    QEventLoop loop;
    for (const QString& name : names) {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(pictureUrl(name))));
        QObject::connect(reply, &QNetworkReply::finished, &loop, [this, reply, name, &pending, &loop] {
            reply->deleteLater();
            const QByteArray png = reply->readAll();
            const QImage image = QImage::fromData(png, "PNG");
            // A failed reply or undecodable PNG overwrites error_, so when several fail, the last
            // to finish is reported.
            if (reply->error() != QNetworkReply::NoError || image.isNull())
                error_ = QStringLiteral("the sandbox served no picture %1").arg(name);
            else if (name.startsWith(QLatin1String("goods")) &&
                     image.size() != QSize(kGoodsPictureSide, kGoodsPictureSide))
                error_ = QStringLiteral("the sandbox's %1 is not %2 pixels square")
                             .arg(name)
                             .arg(kGoodsPictureSide);
            else if (name.startsWith(QLatin1String("goods"))) {
                // A value of 0 means no goods picture has been counted yet, so the first one seeds
                // the minimum.
                smallestBytes_ = smallestBytes_ == 0 ? png.size() : std::min(smallestBytes_, png.size());
                largestBytes_ = std::max(largestBytes_, png.size());
            }
            if (--pending == 0)
                loop.quit();
        });
    }
    // Bounds the wait at 180 s even if replies are still outstanding; pending then stays above 0.
    QTimer::singleShot(kDrawTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // For example, with 9 replies outstanding, the error reads "drew 240 of 249 pictures".
    if (pending > 0)
        error_ = QStringLiteral("the sandbox drew %1 of %2 pictures in time")
                     .arg(names.size() - pending)
                     .arg(names.size());
}

QString SandboxPictures::pictureUrl(const QString& name) const
{
    // The name goes under img/ directly after origin_, with no separator added.
    return origin_ + QStringLiteral("img/") + name + QStringLiteral(".png");
}

QString SandboxPictures::goodsPicture(int good) const
{
    // The query keeps goods 5 and 250 at distinct addresses although both show goods-10006.png.
    return pictureUrl(goodsName(good)) + QStringLiteral("?good=%1").arg(good);
}

QString SandboxPictures::bannerPicture(int banner) const
{
    return pictureUrl(bannerName(banner));
}

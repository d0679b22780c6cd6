#include "platform/net/ImageCache.h"

#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/net/HttpClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace {
constexpr qsizetype kDefaultMemoryLimitBytes = 64 * 1024 * 1024;

qsizetype costOf(const QPixmap& image)
{
    return std::max<qsizetype>(1, static_cast<qsizetype>(image.width()) * image.height() * 4);
}
} // namespace

ImageCache::ImageCache() : memory_(kDefaultMemoryLimitBytes) {}

ImageCache& ImageCache::shared()
{
    static ImageCache cache;
    return cache;
}

QString ImageCache::diskPath(const QUrl& url) const
{
    const QString folder = QDir(AppDirectories::cachesDirectory()).filePath(QStringLiteral("images"));
    QDir().mkpath(folder);
    const QByteArray name = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Md5).toHex();
    return QDir(folder).filePath(QString::fromLatin1(name));
}

void ImageCache::remember(const QUrl& url, const QPixmap& image)
{
    memory_.insert(url, new QPixmap(image), costOf(image));
}

QPixmap ImageCache::cachedImage(const QUrl& url, Source* source)
{
    const auto report = [source](Source s) {
        if (source)
            *source = s;
    };
    if (const QPixmap* image = memory_.object(url)) {
        report(Source::Memory);
        return *image;
    }
    QPixmap image;
    if (url.isValid() && image.load(diskPath(url))) {
        remember(url, image);
        report(Source::Disk);
        return image;
    }
    report(Source::None);
    return {};
}

void ImageCache::loadImage(const QUrl& url, const QObject* context, Completion completion, qint64 timeoutMs)
{
    Source source = Source::None;
    const QPixmap image = isRemote(url) ? cachedImage(url, &source) : QPixmap();
    if (!image.isNull() || !isRemote(url)) {
        if (completion)
            completion(image, source);
        return;
    }
    downloads_[url].waiters.append({context, std::move(completion)});
    if (!downloads_[url].reply)
        start(url, timeoutMs);
}

void ImageCache::start(const QUrl& url, qint64 timeoutMs)
{
    QNetworkReply* reply = HttpClient::sharedManager().get(QNetworkRequest(url));
    downloads_[url].reply = reply;
    MainQueue::after(timeoutMs, reply, [reply] { reply->abort(); });
    connect(reply, &QNetworkReply::finished, this, [this, url, reply] {
        reply->deleteLater();
        // A dropped download is no longer listed; nobody hears of it.
        if (downloads_.value(url).reply != reply)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        if (!ok)
            Log::write(
                QStringLiteral("image download failed: %1 (%2)").arg(url.toString(), reply->errorString()));
        finish(url, ok ? reply->readAll() : QByteArray());
    });
}

void ImageCache::finish(const QUrl& url, const QByteArray& data)
{
    const Download download = downloads_.take(url);
    QPixmap image;
    if (!data.isEmpty() && image.loadFromData(data)) {
        remember(url, image);
        QSaveFile file(diskPath(url));
        if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size())
            file.commit();
    }
    for (const Waiter& waiter : download.waiters) {
        if (waiter.context && waiter.completion)
            waiter.completion(image, image.isNull() ? Source::None : Source::Network);
    }
}

bool ImageCache::isRemote(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void ImageCache::cancelLoads(const QObject* context)
{
    bool unwanted = false;
    for (Download& download : downloads_) {
        const auto removed =
            download.waiters.removeIf([context](const Waiter& waiter) { return waiter.context == context; });
        unwanted = unwanted || (removed > 0 && download.waiters.isEmpty());
    }
    if (unwanted)
        MainQueue::async(this, [this] { dropUnwanted(); });
}

void ImageCache::dropUnwanted()
{
    QList<QPointer<QNetworkReply>> dropped;
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        if (it->waiters.isEmpty()) {
            dropped.append(it->reply);
            it = downloads_.erase(it);
        } else {
            ++it;
        }
    }
    for (const QPointer<QNetworkReply>& reply : dropped) {
        if (reply)
            reply->abort();
    }
}

void ImageCache::cancelAll()
{
    const QList<QUrl> urls = downloads_.keys();
    for (const QUrl& url : urls) {
        if (QNetworkReply* reply = downloads_.value(url).reply)
            reply->abort();
    }
}

void ImageCache::clearDisk()
{
    QDir(QDir(AppDirectories::cachesDirectory()).filePath(QStringLiteral("images"))).removeRecursively();
}

#include "platform/net/ImageCache.h"

#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/net/ImageDecoder.h"
#include "platform/net/ImageDownloader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTimer>
#include <atomic>
#include <memory>

namespace {
// Holds several screens of goods tiles at their shown size; the rest come back from the disk off the
// main thread, and holding more costs memory that grows with the list.
constexpr qsizetype kDefaultMemoryLimitBytes = 4 * 1024 * 1024;
// Decoding is short work; two threads keep up with a fast scroll and leave the cores to the rest.
constexpr int kDecodingThreads = 2;

qsizetype costOf(const QPixmap& image)
{
    return std::max<qsizetype>(1, static_cast<qsizetype>(image.width()) * image.height() * 4);
}

// Runs on a decoding thread: the folder is made on the first write.
void store(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size())
        file.commit();
}
} // namespace

ImageCache::ImageCache() : memory_(kDefaultMemoryLimitBytes)
{
    decoders_.setMaxThreadCount(kDecodingThreads);
    decoders_.setThreadPriority(QThread::IdlePriority);
    lateDecoders_.setMaxThreadCount(kDecodingThreads);
    // Decoders use the application's image plugins: they stop before the application goes.
    qAddPostRoutine(&ImageCache::stopDecoding);
}

// An application that outlives the cache (a static one) must not call into it.
ImageCache::~ImageCache()
{
    qRemovePostRoutine(&ImageCache::stopDecoding);
    downloadThread_.quit();
    downloadThread_.wait();
}

void ImageCache::stopDecoding()
{
    ImageCache& cache = shared();
    if (cache.downloader_) {
        QMetaObject::invokeMethod(cache.downloader_, &QObject::deleteLater);
        cache.downloadThread_.quit();
        cache.downloadThread_.wait();
        cache.downloader_ = nullptr;
    }
    for (QThreadPool* pool : {&cache.decoders_, &cache.lateDecoders_}) {
        pool->clear();
        pool->waitForDone();
    }
}

ImageCache& ImageCache::shared()
{
    static ImageCache cache;
    return cache;
}

QString ImageCache::diskPath(const QUrl& url) const
{
    const QString folder = diskFolder();
    const QByteArray name = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Md5).toHex();
    return QDir(folder).filePath(QString::fromLatin1(name));
}

void ImageCache::remember(const Key& key, const QPixmap& image)
{
    memory_.insert(key, new QPixmap(image), costOf(image));
}

void ImageCache::loadImage(const QUrl& url, const ImageFit& fit, const QObject* context,
                           Completion completion, qint64 timeoutMs)
{
    if (!isRemote(url)) {
        if (completion)
            completion({}, Source::None);
        return;
    }
    const Key key{url, fit};
    if (const QPixmap* image = memory_.object(key)) {
        if (completion)
            completion(*image, Source::Memory);
        return;
    }
    const bool started = loads_.contains(key);
    loads_[key].waiters.append({context, std::move(completion)});
    if (!started)
        readFromDisk(key, timeoutMs);
}

// The disk is tried first, off the main thread; what it lacks is downloaded.
void ImageCache::readFromDisk(const Key& key, qint64 timeoutMs)
{
    decode(
        key, Source::Disk,
        [path = diskPath(key.url), fit = key.fit] { return ImageDecoder::decodeFile(path, fit); }, timeoutMs);
}

// Started the first time a picture is downloaded.
ImageDownloader& ImageCache::downloader()
{
    if (!downloader_) {
        downloader_ = new ImageDownloader;
        downloader_->moveToThread(&downloadThread_);
        connect(downloader_, &ImageDownloader::fetched, this, &ImageCache::fetched);
        downloadThread_.setObjectName(QStringLiteral("ImageDownloads"));
        downloadThread_.start();
    }
    return *downloader_;
}

void ImageCache::download(const QUrl& url, qint64 timeoutMs)
{
    if (downloads_.contains(url))
        return;
    const quint64 id = ++lastDownload_;
    ImageDownloader* downloader = &this->downloader();
    downloads_.insert(url, {id, MainQueue::after(timeoutMs, this, [this, id] { abortDownload(id); })});
    QMetaObject::invokeMethod(downloader, [downloader, id, url] { downloader->fetch(id, url); });
}

void ImageCache::fetched(quint64 id, const QByteArray& data, const QString& error)
{
    // A dropped download is no longer listed; nobody hears of it.
    const auto found = std::find_if(downloads_.cbegin(), downloads_.cend(),
                                    [id](const Download& download) { return download.id == id; });
    if (found == downloads_.cend())
        return;
    const QUrl url = found.key();
    MainQueue::cancel(found->timeout);
    downloads_.erase(found);
    if (!error.isNull())
        Log::write(QStringLiteral("image download failed: %1 (%2)").arg(url.toString(), error));
    downloaded(url, data);
}

// It ends as a failure, heard as any other.
void ImageCache::abortDownload(quint64 id)
{
    QMetaObject::invokeMethod(downloader_, [downloader = downloader_, id] { downloader->abort(id); });
}

void ImageCache::downloaded(const QUrl& url, const QByteArray& data)
{
    const QList<Key> keys = loads_.keys();
    for (const Key& key : keys) {
        if (key.url != url || loads_.value(key).decoding)
            continue;
        if (data.isEmpty()) {
            answer(key, {}, Source::None);
            continue;
        }
        // Only a picture that decodes is kept on the disk.
        decode(
            key, Source::Network,
            [data, path = diskPath(url), fit = key.fit] {
                const QImage image = ImageDecoder::decode(data, fit);
                if (!image.isNull() && !QFileInfo::exists(path))
                    store(path, data);
                return image;
            },
            0);
    }
}

void ImageCache::decode(const Key& key, Source source, std::function<QImage()> work, qint64 timeoutMs)
{
    loads_[key].decoding = true;
    const auto answered = std::make_shared<std::atomic_bool>(false);
    // Shared by the runs: the downloaded bytes it holds go once neither needs them.
    const auto run = std::make_shared<std::function<void()>>(
        [this, key, source, timeoutMs, work = std::move(work), answered] {
            if (answered->load())
                return;
            runDecodeHook();
            QImage image = work();
            if (answered->exchange(true))
                return;
            QMetaObject::invokeMethod(
                this,
                [this, key, source, image = std::move(image), timeoutMs]() mutable {
                    decoded(key, source, std::move(image), timeoutMs);
                },
                Qt::QueuedConnection);
        });
    decoders_.start([run] { (*run)(); });
    // Real time, not the process clock: it is the machine that leaves the thread waiting.
    QTimer::singleShot(kLateDecodeMs, this, [this, later = std::weak_ptr(run), answered] {
        if (const auto pending = later.lock(); pending && !answered->load())
            lateDecoders_.start([pending] { (*pending)(); });
    });
}

void ImageCache::decoded(const Key& key, Source source, QImage image, qint64 timeoutMs)
{
    if (!loads_.contains(key))
        return;
    loads_[key].decoding = false;
    if (image.isNull() && source == Source::Disk) {
        // A cell scrolled away meanwhile needs no download.
        if (loads_.value(key).waiters.isEmpty())
            loads_.remove(key);
        else
            download(key.url, timeoutMs);
        return;
    }
    // The only reference to the picture: the pixmap takes its pixels over instead of copying them.
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (!pixmap.isNull())
        remember(key, pixmap);
    answer(key, pixmap, pixmap.isNull() ? Source::None : source);
}

void ImageCache::answer(const Key& key, const QPixmap& image, Source source)
{
    const Load load = loads_.take(key);
    for (const Waiter& waiter : load.waiters) {
        if (waiter.context && waiter.completion)
            waiter.completion(image, source);
    }
}

void ImageCache::setDecodeHook(std::function<void()> hook)
{
    const QMutexLocker lock(&hookMutex_);
    decodeHook_ = std::move(hook);
}

void ImageCache::runDecodeHook()
{
    std::function<void()> hook;
    {
        const QMutexLocker lock(&hookMutex_);
        hook = decodeHook_;
    }
    if (hook)
        hook();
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
    for (Load& load : loads_) {
        const auto removed =
            load.waiters.removeIf([context](const Waiter& waiter) { return waiter.context == context; });
        unwanted = unwanted || (removed > 0 && load.waiters.isEmpty());
    }
    if (unwanted)
        MainQueue::async(this, [this] { dropUnwanted(); });
}

// A decode under way is let finish: its picture goes to memory for when it is asked again.
void ImageCache::dropUnwanted()
{
    loads_.removeIf(
        [](const auto& entry) { return entry.value().waiters.isEmpty() && !entry.value().decoding; });
    QSet<QUrl> wanted;
    for (auto it = loads_.keyBegin(); it != loads_.keyEnd(); ++it)
        wanted.insert(it->url);
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        MainQueue::cancel(it->timeout);
        abortDownload(it->id);
        it = downloads_.erase(it);
    }
}

void ImageCache::cancelAll()
{
    for (const Download& download : std::as_const(downloads_))
        abortDownload(download.id);
}

QString ImageCache::diskFolder()
{
    return QDir(AppDirectories::cachesDirectory()).filePath(QStringLiteral("images"));
}

void ImageCache::clearDisk()
{
    QDir(diskFolder()).removeRecursively();
}

void ImageCache::clearCaches(std::function<void()> done)
{
    cancelAll();
    memory_.clear();
    // In the normal class, as nothing runs it again should it be late.
    lateDecoders_.start([this, folder = diskFolder(), done = std::move(done)]() mutable {
        QDir(folder).removeRecursively();
        QMetaObject::invokeMethod(
            this,
            [done = std::move(done)] {
                if (done)
                    done();
            },
            Qt::QueuedConnection);
    });
}

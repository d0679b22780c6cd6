#pragma once

#include "platform/foundation/Clock.h"
#include "platform/net/ImageFit.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <functional>

class ImageDownloader;

// Remote pictures, kept in the app's caches folder as downloaded and in a size-bounded memory cache at
// the size they are shown, with at most one download per address at a time. Downloading, reading and
// decoding happen on threads of their own, never on the main thread; only a picture already in memory
// is answered at once. Callers learn where a picture came from, so that one from memory can show at once.
class ImageCache : public QObject
{
public:
    enum class Source { None, Memory, Disk, Network };
    using Completion = std::function<void(const QPixmap& image, Source source)>;

    static constexpr qint64 kDefaultTimeoutMs = 15000;
    // Decoders run in the idle scheduling class, so that a thread that wakes (the interface, the
    // display server) takes their core at once rather than after their time slice, with a frame
    // waiting. A machine busy with other work gives that class almost no time: a decode not done
    // after this long runs again in the normal class, and the first to finish answers.
    static constexpr qint64 kLateDecodeMs = 100;

    static ImageCache& shared();

    // The picture at that fit: from memory at once, else read from the disk or downloaded and decoded
    // off the main thread. The completion runs on the main thread only while the context lives, with a
    // null pixmap when the picture could not be had.
    void loadImage(const QUrl& url, const ImageFit& fit, const QObject* context, Completion completion,
                   qint64 timeoutMs = kDefaultTimeoutMs);
    void loadImage(const QUrl& url, const QObject* context, Completion completion,
                   qint64 timeoutMs = kDefaultTimeoutMs)
    {
        loadImage(url, ImageFit{}, context, std::move(completion), timeoutMs);
    }
    // Stores a downloaded copy for later, without a caller waiting.
    void prefetch(const QUrl& url) { loadImage(url, this, {}); }
    // Forgets what the context waits for: its completions will not run. A load nobody waits for any
    // more is dropped on the next turn of the event loop, unless someone asks for it again before
    // then (a list reloading the cells it shows).
    void cancelLoads(const QObject* context);

    // Only http and https addresses are downloaded; others answer at once with no picture.
    static bool isRemote(const QUrl& url);

    void cancelAll();
    void clearMemory() { memory_.clear(); }
    void clearDisk();
    // Forgets every picture, in memory and on the disk, downloads under way included; `done` runs on
    // the main thread once the disk copies are gone (off the main thread).
    void clearCaches(std::function<void()> done);
    // Counts the bytes of the pictures as held, at their shown size.
    void setMemoryLimitBytes(qsizetype bytes) { memory_.setMaxCost(bytes); }
    // Loads not yet answered: downloading, reading or decoding.
    int downloadsInFlight() const { return static_cast<int>(loads_.size()); }
    // Runs on the decoding thread before each decode, so that tests can see where decoding happens.
    void setDecodeHook(std::function<void()> hook);

private:
    struct Key
    {
        QUrl url;
        ImageFit fit;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed = 0) { return qHashMulti(seed, key.url, key.fit); }
    };
    struct Waiter
    {
        QPointer<const QObject> context;
        Completion completion;
    };
    struct Load
    {
        QList<Waiter> waiters;
        bool decoding = false;
    };
    struct Download
    {
        quint64 id;
        Clock::TimerId timeout;
    };

    ImageCache();
    ~ImageCache() override;
    static QString diskFolder();
    QString diskPath(const QUrl& url) const;
    void remember(const Key& key, const QPixmap& image);
    void readFromDisk(const Key& key, qint64 timeoutMs);
    void download(const QUrl& url, qint64 timeoutMs);
    void fetched(quint64 id, const QByteArray& data, const QString& error);
    void downloaded(const QUrl& url, const QByteArray& data);
    void abortDownload(quint64 id);
    ImageDownloader& downloader();
    void decode(const Key& key, Source source, std::function<QImage()> work, qint64 timeoutMs);
    void decoded(const Key& key, Source source, QImage image, qint64 timeoutMs);
    void answer(const Key& key, const QPixmap& image, Source source);
    void runDecodeHook();
    static void stopDecoding();
    void dropUnwanted();

    QCache<Key, QPixmap> memory_;
    QHash<Key, Load> loads_;
    QHash<QUrl, Download> downloads_;
    quint64 lastDownload_ = 0;
    QThread downloadThread_;
    ImageDownloader* downloader_ = nullptr;
    QMutex hookMutex_;
    std::function<void()> decodeHook_;
    // Last, so that they are gone, their decodes finished, before what they report to.
    QThreadPool decoders_;
    QThreadPool lateDecoders_;
};

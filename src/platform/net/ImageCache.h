#pragma once

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkReply;

// Remote pictures, kept in a size-bounded memory cache and in the app's caches folder, with at most
// one download per address at a time. Callers learn where a picture came from, so that one already
// in memory can show at once.
class ImageCache : public QObject
{
public:
    enum class Source { None, Memory, Disk, Network };
    using Completion = std::function<void(const QPixmap& image, Source source)>;

    static constexpr qint64 kDefaultTimeoutMs = 15000;

    static ImageCache& shared();

    // From memory or disk only, at once; a null pixmap when neither has it.
    QPixmap cachedImage(const QUrl& url, Source* source = nullptr);
    // From memory or disk at once, else downloads it; the completion runs only while the context
    // lives, with a null pixmap when the picture could not be had.
    void loadImage(const QUrl& url, const QObject* context, Completion completion,
                   qint64 timeoutMs = kDefaultTimeoutMs);
    // Stores a downloaded copy for later, without a caller waiting.
    void prefetch(const QUrl& url) { loadImage(url, this, {}); }
    // Forgets what the context waits for: its completions will not run. A download nobody waits for
    // any more is dropped on the next turn of the event loop, unless someone asks for the address again
    // before then (a list reloading the cells it shows).
    void cancelLoads(const QObject* context);

    // Only http and https addresses are downloaded; others answer at once with no picture.
    static bool isRemote(const QUrl& url);

    void cancelAll();
    void clearMemory() { memory_.clear(); }
    void clearDisk();
    void setMemoryLimitBytes(qsizetype bytes) { memory_.setMaxCost(bytes); }
    int downloadsInFlight() const { return static_cast<int>(downloads_.size()); }

private:
    struct Waiter
    {
        QPointer<const QObject> context;
        Completion completion;
    };
    struct Download
    {
        QPointer<QNetworkReply> reply;
        QList<Waiter> waiters;
    };

    ImageCache();
    QString diskPath(const QUrl& url) const;
    void remember(const QUrl& url, const QPixmap& image);
    void start(const QUrl& url, qint64 timeoutMs);
    void finish(const QUrl& url, const QByteArray& data);
    void dropUnwanted();

    QCache<QUrl, QPixmap> memory_;
    QHash<QUrl, Download> downloads_;
};

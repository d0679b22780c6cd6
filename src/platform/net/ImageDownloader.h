#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads pictures on a thread of its own with a network manager of its own, so that a reply's
// traffic (its headers, its chunks, its end) never takes the main thread's time: only the finished
// bytes go back. Its slots run in its thread; each download has a number, so that the end of one
// that was dropped is never taken for a later download of the same address.
class ImageDownloader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void fetch(quint64 id, const QUrl& url);
    // The download ends at once, as a failure.
    void abort(quint64 id);

Q_SIGNALS:
    // No bytes and the reason when the download failed.
    void fetched(quint64 id, const QByteArray& data, const QString& error);

private:
    QNetworkAccessManager& manager();

    QNetworkAccessManager* manager_ = nullptr;
    QHash<quint64, QPointer<QNetworkReply>> replies_;
};

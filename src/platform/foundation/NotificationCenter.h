#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>

struct Notification
{
    QString name;
    QVariantMap userInfo;
};

// Process-wide broadcast of named notifications on the main thread. An observer that is destroyed
// stops receiving without having to remove itself.
class NotificationCenter
{
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    void addObserver(const QObject* observer, const QString& name, Handler handler);
    void removeObserver(const QObject* observer);
    void removeObserver(const QObject* observer, const QString& name);
    void postNotificationName(const QString& name, const QVariantMap& userInfo = {});
    int observerCount(const QString& name) const;

private:
    struct Entry
    {
        QPointer<const QObject> observer;
        QString name;
        Handler handler;
        quint64 id;
    };
    void prune();

    QList<Entry> entries_;
    quint64 nextId_ = 1;
};

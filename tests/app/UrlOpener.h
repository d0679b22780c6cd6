#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Records the addresses the app opens; QDesktopServices hands them to a slot by name.
class UrlOpener : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void record(const QUrl& url) { opened.append(url); }
};

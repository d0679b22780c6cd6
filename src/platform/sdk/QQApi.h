#pragma once

#include <QList>
#include <QUrl>

// The QQ client library as the app uses it: whether the QQ app is there, and the returning
// addresses of the QQ app, which go to the waiting sign-in object (TencentOAuth).
class QQApi
{
public:
    static QQApi& shared();

    // Takes a returning address of the QQ app, whose scheme is "tencent" and the app id.
    bool handleOpenURL(const QUrl& url);
    QList<QUrl> handledUrls() const { return handled_; }

    bool isQQInstalled() const;

private:
    QList<QUrl> handled_;
};

#pragma once

#include <QList>
#include <QUrl>

// The QQ client library as the app uses it. The local sign-in stand-in plays the QQ app, so it
// counts as installed.
class QQApi
{
public:
    static QQApi& shared();

    // Takes a returning address of the QQ app, whose scheme is "tencent" and the app id.
    bool handleOpenURL(const QUrl& url);
    QList<QUrl> handledUrls() const { return handled_; }

    bool isQQInstalled() const { return installed_; }
    void setInstalled(bool installed) { installed_ = installed; }

private:
    bool installed_ = true;
    QList<QUrl> handled_;
};

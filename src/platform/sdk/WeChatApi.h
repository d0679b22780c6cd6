#pragma once

#include <QString>
#include <QUrl>

// The WeChat client library as the app uses it. Here the local sign-in stand-in plays the WeChat
// app, so it counts as installed once registered.
class WeChatApi
{
public:
    static WeChatApi& shared();

    bool registerApp(const QString& appId);
    QString registeredAppId() const { return appId_; }
    // Takes a returning address of the WeChat app: only one of the registered app id's scheme.
    bool handleOpenURL(const QUrl& url);
    QList<QUrl> handledUrls() const { return handled_; }
    bool isWXAppInstalled() const { return installed_; }
    void setInstalled(bool installed) { installed_ = installed; }

private:
    QString appId_;
    QList<QUrl> handled_;
    bool installed_ = true;
};

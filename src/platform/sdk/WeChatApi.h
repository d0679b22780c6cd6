#pragma once

#include "platform/sdk/WXApiObject.h"

#include <QList>
#include <QString>
#include <QUrl>

// The WeChat client library as the app uses it. A sign-in page of the local WeChat stand-in plays
// the WeChat app: it answers through the app's open-URL entry with an address of the app id's
// scheme, "APPID://oauth?code=…&state=…" (or "errCode=-2" when the user cancels), and a share
// answers "APPID://share?errCode=…".
class WeChatApi
{
public:
    static WeChatApi& shared();

    bool registerApp(const QString& appId);
    QString registeredAppId() const { return appId_; }
    // Where the WeChat stand-in serves its sign-in page.
    void setServerUrl(const QUrl& url) { serverUrl_ = url; }
    bool isWXAppInstalled() const;
    // Opens the sign-in page; false before registration.
    bool sendReq(const SendAuthReq& req);
    // Takes a returning address of the WeChat app (only the registered app id's scheme) and hands
    // its answer to the delegate; other answers are ignored.
    bool handleOpenURL(const QUrl& url, WXApiDelegate* delegate);
    QList<QUrl> handledUrls() const { return handled_; }

    static constexpr auto kAuthorizePath = "/connect/oauth2/authorize";

private:
    QString scheme() const { return appId_.toLower(); }

    QString appId_;
    QUrl serverUrl_;
    QList<QUrl> handled_;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class TencentSessionDelegate;

// The QQ library's sign-in object. A sign-in page of the local QQ stand-in plays the QQ app: it
// answers through the app's open-URL entry with "tencentAPPID://auth?state=…&access_token=…&openid=…",
// or "error=cancel" / "error=offline" / another error. Each authorisation has a fresh state, and
// only the answer carrying it is taken, once.
class TencentOAuth
{
public:
    TencentOAuth(QString appId, TencentSessionDelegate* delegate);
    ~TencentOAuth();
    TencentOAuth(const TencentOAuth&) = delete;
    TencentOAuth& operator=(const TencentOAuth&) = delete;

    QString appId() const { return appId_; }
    void setRedirectURI(const QString& uri) { redirectURI_ = uri; }
    QString redirectURI() const { return redirectURI_; }
    // Where the QQ stand-in serves its sign-in page and its open API.
    void setServerUrl(const QUrl& url) { serverUrl_ = url; }

    bool authorize(const QStringList& permissions);
    QString accessToken() const { return accessToken_; }
    QString openId() const { return openId_; }
    // Asks for the signed-in user's information; false, with nothing asked, without an access token.
    bool getUserInfo();

    static constexpr auto kAuthorizePath = "/oauth2.0/authorize";

    // Hands a returning address to the sign-in object that is waiting for it.
    static bool HandleOpenURL(const QUrl& url);

private:
    bool handleAnswer(const QUrl& url);
    QString scheme() const;

    QString appId_;
    TencentSessionDelegate* delegate_;
    QString redirectURI_;
    QUrl serverUrl_;
    QString state_;
    QString accessToken_;
    QString openId_;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The social-share SDK: the platforms it may share to and their credentials. The share panel comes
// with the screens that share; here it keeps what start-up configures.
class ShareSdk
{
public:
    struct PlatformConfig
    {
        QString appId;
        QString appKey;
        QString url;
    };

    static ShareSdk& shared();

    // Hides, in share panels, those of the platforms whose apps are not installed.
    void hideNotInstallPlatforms(const QStringList& platforms);
    QStringList hiddenPlatforms() const { return hidden_; }
    void setWXAppId(const QString& appId, const QString& appSecret, const QString& url);
    void openNewSinaSSO(const QString& appKey, const QString& secret, const QString& redirectUrl);
    void setQQWithAppId(const QString& appId, const QString& appKey, const QString& url);
    void setSupportWebView(bool supported) { qqWebView_ = supported; }
    void openLog(bool enabled) { logOpen_ = enabled; }
    void applicationDidBecomeActive();
    // A share target returning to the app.
    bool handleOpenURL(const QUrl& url);
    QList<QUrl> handledUrls() const { return handled_; }

    PlatformConfig weChat() const { return weChat_; }
    PlatformConfig sina() const { return sina_; }
    PlatformConfig qq() const { return qq_; }
    bool supportsQQWebView() const { return qqWebView_; }
    bool isLogOpen() const { return logOpen_; }
    int activations() const { return activations_; }

private:
    QStringList hidden_;
    PlatformConfig weChat_;
    PlatformConfig sina_;
    PlatformConfig qq_;
    bool qqWebView_ = false;
    bool logOpen_ = false;
    int activations_ = 0;
    QList<QUrl> handled_;
};

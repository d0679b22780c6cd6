#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class ViewController;

// The social-share SDK: the platforms it may share to and their credentials, its own sign-in with
// WeChat ("wxsession") or QQ ("qq") for phones without their apps, and the share panel. Shares go
// nowhere on this machine: each chosen one is recorded (shares()) and logged.
class ShareSdk
{
public:
    // The answer of a sign-in: 200 with the platform's user id and profile, 202 when the user
    // cancelled, 201 when it failed.
    struct SocialResponse
    {
        int responseCode = 0;
        QString usid;
        QJsonObject thirdPlatformUserProfile;
    };
    enum ResponseCode { Success = 200, Failed = 201, Cancelled = 202 };
    using LoginHandler = std::function<void(const SocialResponse&)>;
    static constexpr auto kWeChatSession = "wxsession";
    static constexpr auto kQQ = "qq";

    struct PlatformConfig
    {
        QString appId;
        QString appKey;
        QString url;
    };

    // What a share panel offers, and a share the user finished.
    struct ShareContent
    {
        QString appKey;
        QString text;
        QString imageUrl;
        QString link;
        QStringList platforms;
    };
    struct Shared
    {
        QString platform;
        QString text;
        QString imageUrl;
        QString link;
        QString qzoneUrl;
        QString qzoneTitle;
    };
    // Runs once per panel with Success and the platform chosen, or Cancelled and an empty platform.
    using ShareHandler = std::function<void(int responseCode, const QString& platform)>;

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
    // Where the WeChat and QQ web sign-in pages and their web interfaces are.
    void setSignInHosts(const QUrl& weChat, const QUrl& qq);
    // Signs in with the platform's web page, shown over the screen; the handler runs once, on the
    // main thread. A second sign-in while one is under way answers Failed at once.
    void login(const QString& platform, ViewController* over, LoginHandler completion);
    // A share target returning to the app.
    bool handleOpenURL(const QUrl& url);
    QList<QUrl> handledUrls() const { return handled_; }

    // Shows the panel over the screen's window; the result also shows as a short text HUD.
    void showShareActionSheet(ViewController* over, const ShareContent& content, ShareHandler completion);
    // QZone's own address and title for the shares of the panel shown last.
    void setQZoneData(const QString& url, const QString& title);
    QList<Shared> shares() const { return shares_; }

    PlatformConfig weChat() const { return weChat_; }
    PlatformConfig sina() const { return sina_; }
    PlatformConfig qq() const { return qq_; }
    bool supportsQQWebView() const { return qqWebView_; }
    bool isLogOpen() const { return logOpen_; }
    int activations() const { return activations_; }

private:
    void loginWithWeChat(ViewController* over);
    void loginWithQQ(ViewController* over);
    // Opens the page; its answer, when it carries this sign-in's state, goes to the handler.
    void openSignIn(QUrl page, const QString& platform, ViewController* over,
                    std::function<void(const class QUrlQuery& answer)> answered);
    void finish(const SocialResponse& response);
    void panelAnswered(const ShareContent& content, const QString& platform, const ShareHandler& completion);

    QStringList hidden_;
    PlatformConfig weChat_;
    PlatformConfig sina_;
    PlatformConfig qq_;
    bool qqWebView_ = false;
    bool logOpen_ = false;
    int activations_ = 0;
    QList<QUrl> handled_;
    QUrl weChatHost_;
    QUrl qqHost_;
    QString state_;
    LoginHandler loginHandler_;
    QString qzoneUrl_;
    QString qzoneTitle_;
    QList<Shared> shares_;
};

#include "platform/sdk/ShareSdk.h"

#include "platform/foundation/Log.h"
#include "platform/sdk/QQOpenApi.h"
#include "platform/sdk/SharePanel.h"
#include "platform/sdk/SignInPage.h"
#include "platform/sdk/SignInState.h"
#include "platform/sdk/TencentOAuth.h"
#include "platform/sdk/WeChatApi.h"
#include "platform/sdk/WeChatOAuth.h"
#include "platform/ui/TextHud.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QUrlQuery>
#include <utility>

ShareSdk& ShareSdk::shared()
{
    static ShareSdk sdk;
    return sdk;
}

void ShareSdk::hideNotInstallPlatforms(const QStringList& platforms)
{
    // Only WeChat knows here whether its app is present; the others are played by web sign-ins.
    hidden_.clear();
    // Each call replaces the previous list, so calling it with an empty list hides no platform.
    for (const QString& platform : platforms) {
        if (platform.startsWith(QLatin1String("wx")) && !WeChatApi::shared().isWXAppInstalled())
            hidden_.append(platform);
    }
}

void ShareSdk::setWXAppId(const QString& appId, const QString& appSecret, const QString& url)
{
    weChat_ = {appId, appSecret, url};
}

void ShareSdk::openNewSinaSSO(const QString& appKey, const QString& secret, const QString& redirectUrl)
{
    sina_ = {appKey, secret, redirectUrl};
}

void ShareSdk::setQQWithAppId(const QString& appId, const QString& appKey, const QString& url)
{
    qq_ = {appId, appKey, url};
}

void ShareSdk::applicationDidBecomeActive()
{
    // The counter is kept whether or not logging is on; only the log line depends on openLog.
    ++activations_;
    if (logOpen_)
        Log::write(QStringLiteral("share SDK: application became active"));
}

bool ShareSdk::handleOpenURL(const QUrl& url)
{
    // Every URL is kept and claimed; none is parsed.
    handled_.append(url);
    return true;
}

void ShareSdk::showShareActionSheet(ViewController* over, const ShareContent& content,
                                    ShareHandler completion)
{
    // The QZone data is reset for each panel, and panelAnswered reads it when the user chooses, so
    // setQZoneData takes effect when called after this and before the choice.
    qzoneUrl_.clear();
    qzoneTitle_.clear();
    // Without a controller the window stays null, and SharePanel::present falls back to the key
    // window.
    Window* window = over ? Window::of(over->view()) : nullptr;
    SharePanel::present(
        content.platforms,
        [this, content, completion = std::move(completion)](const QString& platform) {
            panelAnswered(content, platform, completion);
        },
        window);
}

void ShareSdk::setQZoneData(const QString& url, const QString& title)
{
    qzoneUrl_ = url;
    qzoneTitle_ = title;
}

void ShareSdk::panelAnswered(const ShareContent& content, const QString& platform,
                             const ShareHandler& completion)
{
    const bool cancelled = platform.isEmpty();
    if (!cancelled) {
        // The QZone fields are the ones current at the moment of the choice, not when the panel
        // opened.
        shares_.append({platform, content.text, content.imageUrl, content.link, qzoneUrl_, qzoneTitle_});
        Log::write(QStringLiteral("share SDK: shared to %1: %2").arg(platform, content.link));
    }
    // With no key window the HUD is skipped, but the completion still runs.
    if (Window* window = Window::keyWindow()) {
        auto* hud = new TextHud(window);
        hud->setText(cancelled ? QStringLiteral("分享已取消") : QStringLiteral("分享成功"));
        hud->showAnimated();
        hud->hideAnimated(1000);
    }
    if (completion)
        completion(cancelled ? Cancelled : Success, platform);
}

void ShareSdk::setSignInHosts(const QUrl& weChat, const QUrl& qq)
{
    weChatHost_ = weChat;
    qqHost_ = qq;
}

void ShareSdk::login(const QString& platform, ViewController* over, LoginHandler completion)
{
    // When a sign-in is already pending, or for any platform other than "wxsession" and "qq", the
    // answer is Failed at once; the pending handler and state are left as they are.
    if (loginHandler_ || (platform != QLatin1String(kWeChatSession) && platform != QLatin1String(kQQ))) {
        completion({Failed, {}, {}});
        return;
    }
    loginHandler_ = std::move(completion);
    // Each attempt gets its own state, and openSignIn compares the answer's state against it.
    state_ = SignInState::fresh();
    if (platform == QLatin1String(kWeChatSession))
        loginWithWeChat(over);
    else
        loginWithQQ(over);
}

void ShareSdk::openSignIn(QUrl page, const QString& platform, ViewController* over,
                          std::function<void(const QUrlQuery& answer)> answered)
{
    QUrl redirect;
    redirect.setScheme(QStringLiteral("sharesdk"));
    redirect.setHost(platform);
    QUrlQuery query(page);
    query.addQueryItem(QStringLiteral("state"), state_);
    query.addQueryItem(QStringLiteral("redirect_uri"), redirect.toString());
    page.setQuery(query);
    // The cancel answer carries the same state and error=cancel, so it passes the state check and
    // ends as Cancelled, not Failed.
    QUrl cancelled = redirect;
    cancelled.setQuery(
        QUrlQuery{{QStringLiteral("state"), state_}, {QStringLiteral("error"), QStringLiteral("cancel")}});
    SignInPage::open(
        page, cancelled,
        [this, answered = std::move(answered)](const QUrl& answer) {
            const QUrlQuery query(answer);
            // An answer carrying another sign-in's state ends as Failed. An answer with error or
            // errCode ends as Cancelled. Only the rest reach the platform step.
            if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state_)
                finish({Failed, {}, {}});
            else if (query.hasQueryItem(QStringLiteral("error")) ||
                     query.hasQueryItem(QStringLiteral("errCode")))
                finish({Cancelled, {}, {}});
            else
                answered(query);
        },
        over);
}

void ShareSdk::loginWithWeChat(ViewController* over)
{
    QUrl page = weChatHost_.resolved(QUrl(QString::fromLatin1(WeChatApi::kAuthorizePath)));
    // Only appid and scope are set here; openSignIn appends state and redirect_uri to this query.
    page.setQuery(QUrlQuery{{QStringLiteral("appid"), weChat_.appId},
                            {QStringLiteral("scope"), QStringLiteral("snsapi_userinfo")}});
    openSignIn(page, QString::fromLatin1(kWeChatSession), over, [this](const QUrlQuery& answer) {
        // The page's code is exchanged for the user JSON, whose openid becomes usid; any failure
        // in the exchange is logged and ends as Failed.
        WeChatOAuth::exchange(
            {weChatHost_, weChat_.appId, weChat_.appKey},
            answer.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded),
            [this](const QJsonObject& user) {
                finish({Success, user.value(QStringLiteral("openid")).toString(), user});
            },
            [this](const QString& description) {
                Log::write(QStringLiteral("share SDK: WeChat sign-in failed: %1").arg(description));
                finish({Failed, {}, {}});
            });
    });
}

void ShareSdk::loginWithQQ(ViewController* over)
{
    QUrl page = qqHost_.resolved(QUrl(QString::fromLatin1(TencentOAuth::kAuthorizePath)));
    page.setQuery(QUrlQuery{{QStringLiteral("client_id"), qq_.appId},
                            {QStringLiteral("scope"), QStringLiteral("get_user_info")}});
    openSignIn(page, QString::fromLatin1(kQQ), over, [this](const QUrlQuery& answer) {
        // The access token and openid come straight from the answer's query; a non-zero retCode,
        // which includes the API's own refusal, ends as Failed.
        const QString openId = answer.queryItemValue(QStringLiteral("openid"), QUrl::FullyDecoded);
        QQOpenApi::getUserInfo({qqHost_, qq_.appId,
                                answer.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded),
                                openId},
                               [this, openId](const APIResponse& response) {
                                   if (response.retCode == 0)
                                       finish({Success, openId, response.jsonResponse});
                                   else
                                       finish({Failed, {}, {}});
                               });
    });
}

void ShareSdk::finish(const SocialResponse& response)
{
    // Clearing state_ first means a later answer to this sign-in fails the state check, and its
    // finish finds no handler and does nothing.
    state_.clear();
    // The handler may start the next sign-in.
    const LoginHandler handler = std::exchange(loginHandler_, {});
    if (handler)
        handler(response);
}

#include "platform/sdk/WeChatApi.h"

#include "platform/foundation/Log.h"
#include "platform/sdk/InstalledApps.h"
#include "platform/sdk/SignInPage.h"

#include <QUrlQuery>

namespace {
int errCodeOf(const QUrlQuery& query)
{
    // A missing or non-numeric errCode reads as 0, which BaseResp counts as done.
    return query.queryItemValue(QStringLiteral("errCode")).toInt();
}
} // namespace

WeChatApi& WeChatApi::shared()
{
    static WeChatApi api;
    return api;
}

bool WeChatApi::registerApp(const QString& appId)
{
    // Stored even when empty, which leaves the API unregistered.
    appId_ = appId;
    Log::write(QStringLiteral("WeChat registered %1").arg(appId));
    return !appId.isEmpty();
}

bool WeChatApi::isWXAppInstalled() const
{
    return InstalledApps::weChat();
}

bool WeChatApi::sendReq(const SendAuthReq& req)
{
    if (appId_.isEmpty())
        return false;
    QUrl redirect;
    redirect.setScheme(scheme());
    redirect.setHost(QStringLiteral("oauth"));
    QUrl page = serverUrl_.resolved(QUrl(QString::fromLatin1(kAuthorizePath)));
    page.setQuery(QUrlQuery{{QStringLiteral("appid"), appId_},
                            {QStringLiteral("scope"), req.scope},
                            {QStringLiteral("state"), req.state},
                            {QStringLiteral("redirect_uri"), redirect.toString()}});
    // The same redirect with errCode -2 and the request's state, the answer that stands for a user
    // who cancels.
    QUrl cancelled = redirect;
    cancelled.setQuery(
        QUrlQuery{{QStringLiteral("errCode"), QStringLiteral("-2")}, {QStringLiteral("state"), req.state}});
    SignInPage::open(page, cancelled, &SignInPage::answerToApp);
    return true;
}

bool WeChatApi::handleOpenURL(const QUrl& url, WXApiDelegate* delegate)
{
    if (appId_.isEmpty() || url.scheme() != scheme())
        return false;
    // Recorded before the delegate check, so an address counts as handled even with no delegate. A
    // host other than oauth or share is recorded and claimed but reaches no delegate.
    handled_.append(url);
    if (!delegate)
        return true;
    const QUrlQuery query(url);
    if (url.host() == QLatin1String("oauth")) {
        SendAuthResp resp;
        resp.errCode = errCodeOf(query);
        resp.code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        resp.state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        delegate->onResp(resp);
    } else if (url.host() == QLatin1String("share")) {
        SendMessageToWXResp resp;
        resp.errCode = errCodeOf(query);
        delegate->onResp(resp);
    }
    return true;
}

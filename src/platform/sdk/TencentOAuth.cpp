/*
 * Runs QQ sign-in through a web page. authorize makes a fresh state and opens the authorize page
 * with a redirect to the "tencent" + app id scheme. The page's answer comes back through the app's
 * open-URL entry to HandleOpenURL, which passes it to the most recently constructed object.
 * handleAnswer checks the scheme and the pending state, takes the answer once, stores the token
 * and openid, and reports to the delegate; getUserInfo needs that token.
 */
#include "platform/sdk/TencentOAuth.h"

#include "platform/foundation/Log.h"
#include "platform/sdk/QQOpenApi.h"
#include "platform/sdk/SignInPage.h"
#include "platform/sdk/SignInState.h"
#include "platform/sdk/TencentSessionDelegate.h"

#include <QUrlQuery>

namespace {
// The one sign-in object the library answers, as QQ's own library keeps it.
TencentOAuth* current = nullptr;
} // namespace

TencentOAuth::TencentOAuth(QString appId, TencentSessionDelegate* delegate)
    : appId_(std::move(appId)), delegate_(delegate)
{
    // Each new object replaces the current one; destroying an older object leaves the newer one in
    // place.
    current = this;
}

TencentOAuth::~TencentOAuth()
{
    if (current == this)
        current = nullptr;
}

QString TencentOAuth::scheme() const
{
    return QStringLiteral("tencent") + appId_;
}

bool TencentOAuth::authorize(const QStringList& permissions)
{
    state_ = SignInState::fresh();
    // The earlier token and openid are dropped, so getUserInfo returns false until this sign-in
    // succeeds.
    accessToken_.clear();
    openId_.clear();
    QUrl answer;
    answer.setScheme(scheme());
    answer.setHost(QStringLiteral("auth"));
    QUrl page = serverUrl_.resolved(QUrl(QString::fromLatin1(kAuthorizePath)));
    page.setQuery(QUrlQuery{{QStringLiteral("client_id"), appId_},
                            {QStringLiteral("scope"), permissions.join(u',')},
                            {QStringLiteral("state"), state_},
                            {QStringLiteral("redirect_uri"), answer.toString()}});
    QUrl cancelled = answer;
    cancelled.setQuery(
        QUrlQuery{{QStringLiteral("state"), state_}, {QStringLiteral("error"), QStringLiteral("cancel")}});
    SignInPage::open(page, cancelled, &SignInPage::answerToApp);
    return true;
}

bool TencentOAuth::HandleOpenURL(const QUrl& url)
{
    return current && current->handleAnswer(url);
}

bool TencentOAuth::handleAnswer(const QUrl& url)
{
    // The comparison is with the lowercased scheme, so an answer whose scheme arrives in lower
    // case still matches an app id with capitals.
    if (url.scheme() != scheme().toLower())
        return false;
    const QUrlQuery query(url);
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    // With no pending sign-in, every answer is refused. After a match the state is cleared, so a
    // replayed answer is refused too.
    if (state_.isEmpty() || state != state_) {
        Log::write(QStringLiteral("QQ answer refused: it answers no sign-in of ours"));
        return false;
    }
    state_.clear();
    // "offline" reports a network failure and "cancel" a cancelled sign-in; any other error
    // reports a failed sign-in that was not cancelled.
    const QString error = query.queryItemValue(QStringLiteral("error"));
    if (error.isEmpty()) {
        accessToken_ = query.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
        openId_ = query.queryItemValue(QStringLiteral("openid"), QUrl::FullyDecoded);
        delegate_->tencentDidLogin();
    } else if (error == QLatin1String("offline")) {
        delegate_->tencentDidNotNetWork();
    } else {
        delegate_->tencentDidNotLogin(error == QLatin1String("cancel"));
    }
    return true;
}

bool TencentOAuth::getUserInfo()
{
    // Without a token from a successful answer, no request is sent and the result is false.
    if (accessToken_.isEmpty())
        return false;
    QQOpenApi::getUserInfo(
        {serverUrl_, appId_, accessToken_, openId_},
        [delegate = delegate_](const APIResponse& response) { delegate->getUserInfoResponse(response); });
    return true;
}

/*
 * Both sign-ins start with setBlocks, which stores the caller's blocks and advances the sign-in
 * counter. WeChat then sends a request carrying a fresh state, checks the answer against that
 * state and exchanges the returned code for the user's information. QQ authorises through
 * TencentOAuth; the grant leads to getUserInfo, whose response ends the sign-in. Every outcome
 * ends in succeed or fail, which clear both blocks before the chosen one runs.
 */
#include "account/BQLAuthEngine.h"

#include "platform/foundation/Configuration.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/SignInState.h"
#include "platform/sdk/TencentOAuth.h"
#include "platform/sdk/WeChatApi.h"
#include "platform/sdk/WeChatOAuth.h"
#include "platform/sdk/WeiboApi.h"
#include "service/SdkKeys.h"
#include "service/ServiceConfig.h"

#include <utility>

namespace {
const QString kAuthFailed = QStringLiteral("授权失败");
const QString kAuthFailedSeeCode = QStringLiteral("授权失败,详情参考授权错误码");
const QString kCancelled = QStringLiteral("你取消了登陆");
const QString kOffline = QStringLiteral("没有网络,授权失败");
// The cancel code used in the WeChat answer check and in the failures reported for a cancelled
// sign-in.
constexpr int kCancelledCode = -2;

QUrl serviceHost()
{
    // The scheme, host and port of the service's base URL, with its path and query removed.
    return QUrl(kServiceBaseURL()).adjusted(QUrl::RemoveQuery | QUrl::RemovePath);
}

QUrl host(const char* setting)
{
    // The setting named by the key, falling back to the service host.
    return QUrl(Configuration::shared().value(QString::fromLatin1(setting), serviceHost().toString()));
}
} // namespace

void BQLAuthEngine::initialAuthEngine()
{
    WeChatApi::shared().registerApp(SdkKeys::weChatAppId());
    WeiboApi::shared().enableDebugMode(false);
    // Weibo sign-in goes through the share SDK's own key; the library only needs a name here.
    WeiboApi::shared().registerApp(QStringLiteral("appKey"));
}

BQLAuthEngine& BQLAuthEngine::shared()
{
    // Made once, whichever thread asks first.
    static BQLAuthEngine engine;
    return engine;
}

QUrl BQLAuthEngine::weChatApiHost()
{
    return host("weChatApiUrl");
}

QUrl BQLAuthEngine::qqApiHost()
{
    return host("qqApiUrl");
}

BQLAuthEngine::BQLAuthEngine() : tencentOAuth_(std::make_unique<TencentOAuth>(SdkKeys::qqAppId(), this))
{
    // QQ's redirect goes to the service host.
    tencentOAuth_->setRedirectURI(serviceHost().toString());
}

BQLAuthEngine::~BQLAuthEngine() = default;

void BQLAuthEngine::setBlocks(SuccessBlock success, FailureBlock failure)
{
    successBlock_ = std::move(success);
    failureBlock_ = std::move(failure);
    // The counter advances with every sign-in, WeChat or QQ; the exchange callbacks compare the
    // value they captured with it.
    ++signIn_;
}

void BQLAuthEngine::authLoginWeChatWithSuccess(SuccessBlock success, FailureBlock failure)
{
    setBlocks(std::move(success), std::move(failure));
    // Each WeChat request gets a new state, which completeAuth compares with the answer's state. A
    // request that cannot be sent fails at once.
    weChatState_ = SignInState::fresh();
    WeChatApi::shared().setServerUrl(weChatApiHost());
    if (!WeChatApi::shared().sendReq({QString::fromLatin1(kWeChatScope), weChatState_}))
        fail({-1, kAuthFailed});
}

void BQLAuthEngine::authLoginQQWithSuccess(SuccessBlock success, FailureBlock failure)
{
    setBlocks(std::move(success), std::move(failure));
    tencentOAuth_->setServerUrl(qqApiHost());
    tencentOAuth_->authorize(
        {QStringLiteral("get_user_info"), QStringLiteral("get_simple_userinfo"), QStringLiteral("add_t")});
}

void BQLAuthEngine::onResp(const BaseResp& resp)
{
    // Answers of any other type are ignored.
    if (const auto* auth = dynamic_cast<const SendAuthResp*>(&resp))
        completeAuth(*auth);
    else if (const auto* share = dynamic_cast<const SendMessageToWXResp*>(&resp))
        completeShare(*share);
}

void BQLAuthEngine::completeAuth(const SendAuthResp& resp)
{
    // Only the answer to the request under way: any other address could be made up by anyone.
    if (weChatState_.isEmpty() || resp.state != weChatState_) {
        Log::write(QStringLiteral("WeChat answer refused: it answers no sign-in of ours"));
        return;
    }
    // Cleared before any outcome, so a repeated answer with the same state is refused.
    weChatState_.clear();
    if (resp.errCode == kCancelledCode) {
        fail({kCancelledCode, kCancelled});
        return;
    }
    if (resp.errCode != 0 || resp.code.isEmpty()) {
        // A non-zero WeChat error code is passed on. A zero code with no authorisation code is
        // reported as -1.
        fail({resp.errCode != 0 ? resp.errCode : -1, kAuthFailedSeeCode});
        return;
    }
    // An exchange that ends after a newer sign-in has begun answers nobody.
    WeChatOAuth::exchange(
        {weChatApiHost(), SdkKeys::weChatAppId(), SdkKeys::weChatAppSecret()}, resp.code,
        [this, signIn = signIn_](const QJsonObject& userInfo) {
            if (signIn == signIn_)
                succeed(userInfo);
        },
        [this, signIn = signIn_](const QString& description) {
            if (signIn == signIn_)
                fail({-1, description});
        });
}

// Shares answer the share SDK; the sign-in waiting here is not theirs.
void BQLAuthEngine::completeShare(const SendMessageToWXResp& resp)
{
    Log::write(QStringLiteral("WeChat share answered %1").arg(resp.errCode));
}

// A token alone does not finish the sign-in: success waits for getUserInfoResponse. The open id is
// stored once that request has been sent.
void BQLAuthEngine::tencentDidLogin()
{
    if (tencentOAuth_->accessToken().isEmpty()) {
        fail({-1, kAuthFailed});
        return;
    }
    if (!tencentOAuth_->getUserInfo()) {
        fail({-1, kAuthFailedSeeCode});
        return;
    }
    UserDefaults& defaults = UserDefaults::standardUserDefaults();
    defaults.setObject(tencentOAuth_->openId(), QString::fromLatin1(kOpenIdKey));
    defaults.synchronize();
}

void BQLAuthEngine::tencentDidNotLogin(bool cancelled)
{
    fail(cancelled ? AuthError{kCancelledCode, kCancelled} : AuthError{-1, kAuthFailed});
}

void BQLAuthEngine::tencentDidNotNetWork()
{
    fail({-1, kOffline});
}

void BQLAuthEngine::getUserInfoResponse(const APIResponse& response)
{
    if (response.retCode == 0)
        succeed(response.jsonResponse);
    else
        fail({response.retCode, response.errorMsg.isEmpty() ? kAuthFailedSeeCode : response.errorMsg});
}

void BQLAuthEngine::succeed(const QJsonObject& userInfo)
{
    failureBlock_ = {};
    // The block is taken out of its member before it runs. A block that starts a new sign-in thus
    // sets a new pair that is not erased afterwards.
    if (const SuccessBlock success = std::exchange(successBlock_, {}))
        success(userInfo);
}

void BQLAuthEngine::fail(const AuthError& error)
{
    successBlock_ = {};
    if (const FailureBlock failure = std::exchange(failureBlock_, {}))
        failure(error);
}

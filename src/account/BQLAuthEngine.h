#pragma once

#include "account/AuthError.h"
#include "platform/sdk/TencentSessionDelegate.h"
#include "platform/sdk/WXApiObject.h"

#include <QJsonObject>
#include <QUrl>
#include <functional>
#include <memory>

class TencentOAuth;

// The social sign-in engine: one per process. It signs a user in with the WeChat or the QQ app and
// hands the account's information to the caller. WeChat answers with an authorisation code, which
// the engine exchanges through WeChat's OAuth web interface for the user's information; QQ answers
// with a grant, and the QQ library fetches the information.
//
// Each sign-in takes a pair of blocks, which replace any earlier pair. Exactly one of them runs for
// an answer, on the main thread, and both are forgotten then: a late or repeated answer reaches
// nobody. A WeChat answer is taken only when it carries the state of the request it answers; a
// share answer never reaches the sign-in blocks.
class BQLAuthEngine : public WXApiDelegate, public TencentSessionDelegate
{
public:
    using SuccessBlock = std::function<void(const QJsonObject& userInfo)>;
    using FailureBlock = std::function<void(const AuthError& error)>;

    static constexpr auto kOpenIdKey = "openid";
    static constexpr auto kWeChatScope = "snsapi_userinfo";

    // Registers the WeChat library with the WeChat app id and the Weibo library, debug mode off.
    static void initialAuthEngine();
    // The engine, made by the first call.
    static BQLAuthEngine& shared();
    // WeChat's web interface: the setting "weChatApiUrl", by default the service's own host.
    static QUrl weChatApiHost();
    // QQ's pages and open API: the setting "qqApiUrl", by default the service's own host.
    static QUrl qqApiHost();

    ~BQLAuthEngine() override;

    TencentOAuth& tencentOAuth() { return *tencentOAuth_; }

    void authLoginWeChatWithSuccess(SuccessBlock success, FailureBlock failure);
    void authLoginQQWithSuccess(SuccessBlock success, FailureBlock failure);

    // WeChat's answers.
    void onResp(const BaseResp& resp) override;
    void completeAuth(const SendAuthResp& resp);
    void completeShare(const SendMessageToWXResp& resp);

    // QQ's reports.
    void tencentDidLogin() override;
    void tencentDidNotLogin(bool cancelled) override;
    void tencentDidNotNetWork() override;
    void getUserInfoResponse(const APIResponse& response) override;

private:
    BQLAuthEngine();
    void setBlocks(SuccessBlock success, FailureBlock failure);
    void succeed(const QJsonObject& userInfo);
    void fail(const AuthError& error);

    std::unique_ptr<TencentOAuth> tencentOAuth_;
    SuccessBlock successBlock_;
    FailureBlock failureBlock_;
    QString weChatState_;
    quint64 signIn_ = 0;
};

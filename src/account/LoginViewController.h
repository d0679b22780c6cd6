#pragma once

#include "kit/SuperViewController.h"
#include "platform/sdk/TradeResult.h"
#include "platform/sdk/TradeSession.h"

#include <QPointer>
#include <functional>

class JsonValue;
struct AuthError;
#include <QAbstractButton>
#include <QLineEdit>

// The login screen: a phone number and a password, or a Taobao, WeChat or QQ account, with the ways
// to a password reset and to registration. Both login replies end in the login completion: the
// token stored, then back to the web page that opened the screen (which is told the new login and
// called back), the phone binding after a social login without a phone, or a new tab shell.
class LoginViewController : public SuperViewController
{
    Q_OBJECT

public:
    // Account types of the social login request.
    enum AccountType { QQ = 1, Taobao = 2, WeChat = 3 };
    // The buttons' tags, which btnClick dispatches on.
    enum Tag { LoginTag = 1, ForgetTag = 2, RegisterTag = 3, TaobaoTag = 10, WeChatTag = 11, QQTag = 12 };

    static QString passwordLoginRequest() { return QStringLiteral("act=api&ctrl=login"); }
    static QString socialLoginRequest() { return QStringLiteral("act=api&ctrl=threelogin"); }

    LoginViewController();

    // Lets the web pages' bridge open this screen; start-up calls it once.
    static void registerWebLoginRoute();

    bool isFromWeb() const { return isFromWeb_; }
    void setIsFromWeb(bool fromWeb) { isFromWeb_ = fromWeb; }
    void setCallBackBlock(std::function<void()> block) { callBackBlock_ = std::move(block); }

    QLineEdit* userName() const { return userName_; }
    QLineEdit* pwd() const { return pwd_; }

    void btnClick(QAbstractButton* sender);
    // Sends the social login for an account; nothing without an account id. The sex is not sent.
    void postToThirdLogin(const QString& userId, const QString& userNikeName, const QString& userSex,
                          const QString& userAddress, const QString& userHeadImg, int type);

    // The login completion of each reply.
    void passwordLoginCompletion(const JsonValue& reply);
    // What a login ends with, given its token: stored, then back to the web page or a new tab shell.
    void loginSucceeded(const QString& token);
    void socialLoginCompletion(const JsonValue& reply);
    // Tells the service's web side the stored token.
    void loadDateMethod();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void initFields();
    void initButtons();
    void initAccountRow();
    QLineEdit* addField(int y, const QString& placeholder);
    void checkLoginMethod();
    void showTBLogin();
    void clickToLoginWithWeChatMethod();
    void clickToLoginWithQQMethod();
    void configureShareSdk();
    // False, with nothing started, while another sign-in is under way.
    bool beginSignIn();
    void postQQLogin(const QString& openId, const QJsonObject& user);
    void signInFailed(const AuthError& error);
    void pushScreen(std::unique_ptr<ViewController> screen);
    // Stores the token and takes the progress HUD down.
    void storeLogin(const QString& token);
    void leaveLoginScreen();

    bool isFromWeb_ = false;
    std::function<void()> callBackBlock_;
    std::function<void(const TradeSession&)> loginSuccessCallback_;
    std::function<void(const TradeError&)> loginFailedCallback_;
    QString userId_;
    QString userNikeName_;
    QString userHeadImg_;
    int type_ = 0;
    bool signingIn_ = false;
    QPointer<QLineEdit> userName_;
    QPointer<QLineEdit> pwd_;
};

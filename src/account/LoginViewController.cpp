/*
 * Builds the login screen and carries each way of signing in to one of two service requests. The
 * password path checks the fields, signs them and posts the password login. The Taobao, WeChat and
 * QQ paths get an account from the trade platform, the auth engine or the share SDK and send it as
 * a social login through postToThirdLogin. Both replies go through LoginSession::tokenOf: a token
 * is stored by storeLogin and the screen is left by leaveLoginScreen or through the phone binding
 * screen. signingIn_ lets one platform sign-in run at a time, and its callbacks put it down again.
 */
#include "account/LoginViewController.h"

#include "account/AccountField.h"
#include "account/BQLAuthEngine.h"
#include "account/BlindTidViewController.h"
#include "account/ForgetViewController.h"
#include "account/LoginSession.h"
#include "account/RegisterViewController.h"
#include "kit/OrderRecorder.h"
#include "kit/RootSwitcher.h"
#include "kit/SessionPage.h"
#include "kit/UIViewKRLayout.h"
#include "kit/WebLoginRoute.h"
#include "platform/foundation/Guarded.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/InstalledApps.h"
#include "platform/sdk/QQApi.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/sdk/TradeLoginService.h"
#include "platform/sdk/WeChatApi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/KRKit.h"
#include "service/LoginToken.h"
#include "service/SdkKeys.h"
#include "service/ServiceConfig.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QJsonObject>
#include <QLineEdit>

namespace {
const QColor kAccent(244, 62, 121);
constexpr int kMargin = 15;
constexpr int kRowHeight = 40;

Button* addButton(QWidget* parent, const QString& title, int tag, qreal fontSize, const QColor& titleColor)
{
    auto* button = new Button(parent);
    button->setObjectName(title);
    button->setText(title);
    button->setFont(Font::systemFontOfSize(fontSize));
    button->setTitleColor(titleColor);
    // The tag property is what btnClick reads to choose the action.
    button->setProperty("tag", tag);
    // A desktop user tabs from the password on to the login and the links; a click still leaves the
    // field being edited alone.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

int bottom(const QWidget* view)
{
    // QRect::bottom is the last row inside the rectangle, so one is added to get the first row
    // below it.
    return view->geometry().bottom() + 1;
}

// The social login's field names by account type: id, nick name, avatar and, for QQ only, address.
struct SocialFields
{
    const char* id;
    const char* nickName;
    const char* avatar;
    // Null for types whose request carries no address; postToThirdLogin then leaves the key out.
    const char* address;
};

// A missing or odd value of a platform's profile is sent as the empty text.
QString textOf(const QJsonObject& user, const char* key)
{
    return JsonValue(user.value(QString::fromLatin1(key))).text();
}

SocialFields socialFields(int type)
{
    // Any type other than QQ or Taobao, WeChat included, gets the WeChat field names.
    switch (type) {
    case LoginViewController::QQ:
        return {"openid", "nickname", "figureurl_qq_2", "user_address"};
    case LoginViewController::Taobao:
        return {"taobaoid", "user_nick_name_taobao", "taobao_avatar_hd", nullptr};
    default:
        return {"weixinid", "weixin_screen_name", "weixin_avatar_hd", nullptr};
    }
}
} // namespace

LoginViewController::LoginViewController()
{
    setTitle(QStringLiteral("登录"));
}

void LoginViewController::registerWebLoginRoute()
{
    // The factory hands back a new login screen marked as opened from the web, holding the
    // callback to run once the login is done.
    WebLoginRoute::setFactory([](std::function<void()> callBackBlock) {
        auto login = std::make_unique<LoginViewController>();
        login->setIsFromWeb(true);
        login->setCallBackBlock(std::move(callBackBlock));
        return login;
    });
}

void LoginViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initFields();
    initButtons();
    initAccountRow();
    configureShareSdk();
    // A Taobao success keeps the session's id, nick and avatar in the members and sends them as a
    // Taobao social login, with no sex or address.
    loginSuccessCallback_ = [this](const TradeSession& session) {
        userId_ = session.userId;
        userNikeName_ = session.nick;
        userHeadImg_ = session.avatarUrl;
        type_ = Taobao;
        postToThirdLogin(userId_, userNikeName_, {}, {}, userHeadImg_, type_);
    };
    // Every Taobao failure, whatever its error, is reported as the user cancelling.
    loginFailedCallback_ = [](const TradeError&) {
        Hud::progress().showInfo(QStringLiteral("用户取消了登录"));
    };
}

// The share SDK signs in where the WeChat or QQ app is missing, with the keys the app gave it at launch
// and the service's web address as the link.
void LoginViewController::configureShareSdk()
{
    // Only the scheme, host and port of the service address are kept; its path and query are
    // dropped.
    const QString link = QUrl(kServiceBaseURL()).adjusted(QUrl::RemoveQuery | QUrl::RemovePath).toString();
    ShareSdk& share = ShareSdk::shared();
    share.setWXAppId(SdkKeys::weChatAppId(), SdkKeys::weChatAppSecret(), link);
    share.openNewSinaSSO(SdkKeys::weiboAppKey(), SdkKeys::weiboAppSecret(), link);
    share.setQQWithAppId(SdkKeys::qqAppId(), SdkKeys::qqAppKey(), link);
    share.setSupportWebView(true);
    share.setSignInHosts(BQLAuthEngine::weChatApiHost(), BQLAuthEngine::qqApiHost());
}

QLineEdit* LoginViewController::addField(int y, const QString& placeholder)
{
    // Each field spans the screen width less a margin on each side, one row high.
    return AccountField::create(
        view(), QRect(kMargin, y, Window::screenSize().width() - 2 * kMargin, kRowHeight), placeholder);
}

void LoginViewController::initFields()
{
    userName_ = addField(kMargin, QStringLiteral("请输入手机号"));
    userName_->setObjectName(QStringLiteral("userName"));
    // The password sits one margin below the phone field: the phone field takes 15 to 55, so the
    // password starts at 70.
    pwd_ = addField(bottom(userName_) + kMargin, QStringLiteral("请输入密码"));
    pwd_->setObjectName(QStringLiteral("pwd"));
    pwd_->setEchoMode(QLineEdit::Password);
    // Pressing Enter in the password field starts the same check as the login button.
    connect(pwd_, &QLineEdit::returnPressed, this, &LoginViewController::checkLoginMethod);
}

void LoginViewController::initButtons()
{
    const int width = Window::screenSize().width();
    Button* login = addButton(view(), QStringLiteral("马上登录"), LoginTag, 15, Qt::white);
    login->setBackgroundColor(kAccent);
    // Below the password, which ends at 110, the login button starts at 125 and ends at 165, so
    // the links go at 180.
    login->setGeometry(kMargin, bottom(pwd_) + kMargin, width - 2 * kMargin, kRowHeight);
    const int linksY = bottom(login) + kMargin;
    Button* forget = addButton(view(), QStringLiteral("忘记密码"), ForgetTag, 14, kAccent);
    forget->setGeometry(kMargin, linksY, 60, 22);
    Button* signUp = addButton(view(), QStringLiteral("注册"), RegisterTag, 14, kAccent);
    // The sign-up link is right-aligned: its left edge is one margin plus its own 60-point width
    // in from the right.
    signUp->setGeometry(width - kMargin - 60, linksY, 60, 22);
    for (Button* button : {login, forget, signUp})
        connect(button, &QAbstractButton::clicked, this, [this, button] { btnClick(button); });
}

// Either both of WeChat and QQ are there or neither: with only one the screen offers no account at
// all, Taobao included.
void LoginViewController::initAccountRow()
{
    // The row is built only when both apps are installed or both are missing.
    if (WeChatApi::shared().isWXAppInstalled() != QQApi::shared().isQQInstalled())
        return;
    const QSize screen = Window::screenSize();
    // Each account takes a third of the screen width.
    const qreal side = screen.width() / 3.0;
    // The row starts below the middle of the screen: 60 points lower on screens under 568 high,
    // 110 otherwise. For example, 568 high gives 394 and 480 high gives 300.
    const qreal top = screen.height() / 2.0 + (screen.height() < 568 ? 60 : 110);
    const struct
    {
        const char* image;
        int tag;
    } accounts[] = {{"taobao", TaobaoTag}, {"weixin", WeChatTag}, {"qq", QQTag}};
    for (int i = 0; i < 3; ++i) {
        auto* container = new QWidget(view());
        // Each container is a square one third of the width wide, placed at column i.
        container->setGeometry(QRectF(i * side, top, side, side).toRect());
        Button* account = addButton(container, {}, accounts[i].tag, 14, kAccent);
        account->setObjectName(QString::fromLatin1(accounts[i].image));
        account->setBackgroundImage(ImageLibrary::named(QString::fromLatin1(accounts[i].image)));
        // For a 375-wide screen, side is 125 and the button is about 41.7 square at 31.25, 62.5
        // inside its container before toRect rounds it.
        account->setGeometry(QRectF(side / 4, side / 2, side / 3, side / 3).toRect());
        connect(account, &QAbstractButton::clicked, this, [this, account] { btnClick(account); });
    }
}

void LoginViewController::viewDidAppear(bool animated)
{
    SuperViewController::viewDidAppear(animated);
    // The phone field takes the focus each time the screen appears.
    userName_->setFocus();
}

void LoginViewController::viewWillDisappear(bool animated)
{
    SuperViewController::viewWillDisappear(animated);
    // The focus is given up on leaving, so no field is left being edited.
    userName_->clearFocus();
}

void LoginViewController::btnClick(QAbstractButton* sender)
{
    // Tags outside the enum fall to the default and do nothing.
    switch (sender->property("tag").toInt()) {
    case LoginTag:
        checkLoginMethod();
        break;
    case ForgetTag:
        pushScreen(std::make_unique<ForgetViewController>());
        break;
    case RegisterTag: {
        auto signUp = std::make_unique<RegisterViewController>();
        signUp->setHidesBottomBarWhenPushed(true);
        pushScreen(std::move(signUp));
        break;
    }
    case TaobaoTag:
        showTBLogin();
        break;
    case WeChatTag:
        clickToLoginWithWeChatMethod();
        break;
    case QQTag:
        clickToLoginWithQQMethod();
        break;
    default:
        break;
    }
}

void LoginViewController::pushScreen(std::unique_ptr<ViewController> screen)
{
    // Without a navigation controller the screen is not shown and is destroyed when the unique_ptr
    // goes out of scope.
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(screen), true);
}

// Only an exactly empty input is refused; what the user typed goes as typed, spaces included.
void LoginViewController::checkLoginMethod()
{
    if (userName_->text().isEmpty()) {
        Hud::progress().showInfo(QStringLiteral("请输入用户名"));
        UIView::kr_shake(userName_);
        return;
    }
    if (pwd_->text().isEmpty()) {
        Hud::progress().showInfo(QStringLiteral("请输入密码"));
        UIView::kr_shake(pwd_);
        return;
    }
    // The password is sent as its MD5, and both fields are signed together before the post.
    const QVariantMap fields = Times::signedFields(
        {{QStringLiteral("username"), userName_->text()}, {QStringLiteral("pwd"), Times::md5(pwd_->text())}});
    Hud::progress().show();
    // A reply goes to passwordLoginCompletion; a failure takes the HUD down and cancels all
    // requests.
    XYNetworkAPI::sharedManager().postResultWithParameter(
        fields, passwordLoginRequest(), [this](const JsonValue& reply) { passwordLoginCompletion(reply); },
        [](const QString&) {
            Hud::progress().dismiss();
            XYNetworkAPI::cancelAllRequest();
        },
        this);
}

void LoginViewController::postToThirdLogin(const QString& userId, const QString& userNikeName,
                                           const QString& userSex, const QString& userAddress,
                                           const QString& userHeadImg, int type)
{
    Q_UNUSED(userSex)
    if (!kr_isNotEmpty(userId))
        return;
    // The type picks the field names. For Taobao these are taobaoid, user_nick_name_taobao and
    // taobao_avatar_hd, with no address.
    const SocialFields names = socialFields(type);
    QVariantMap fields{{QStringLiteral("type"), type},
                       {QString::fromLatin1(names.id), userId},
                       {QString::fromLatin1(names.nickName), userNikeName},
                       {QString::fromLatin1(names.avatar), userHeadImg}};
    // Only QQ's names include an address key.
    if (names.address)
        fields.insert(QString::fromLatin1(names.address), userAddress);
    // The social post shows no HUD of its own; a failure only cancels the requests.
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::signedFields(fields), socialLoginRequest(),
        [this](const JsonValue& reply) { socialLoginCompletion(reply); },
        [](const QString&) { XYNetworkAPI::cancelAllRequest(); }, this);
}

void LoginViewController::showTBLogin()
{
    // A second tap while a sign-in is under way starts nothing.
    if (!beginSignIn())
        return;
    TradeLoginService::shared().showLogin(
        this,
        [this](const TradeSession& session) {
            // The flag goes down before the stored callback runs, whichever way it ends.
            signingIn_ = false;
            loginSuccessCallback_(session);
        },
        [this](const TradeError& error) {
            signingIn_ = false;
            loginFailedCallback_(error);
        });
}

bool LoginViewController::beginSignIn()
{
    if (signingIn_)
        return false;
    signingIn_ = true;
    return true;
}

// With the WeChat app, through the engine; without it, through the share SDK's web sign-in. Either
// way the account id is the person's open id.
void LoginViewController::clickToLoginWithWeChatMethod()
{
    if (!beginSignIn())
        return;
    // The WeChat path is chosen by whether the app is installed; the QQ path instead checks
    // whether the mqq scheme can be opened.
    if (WeChatApi::shared().isWXAppInstalled()) {
        BQLAuthEngine::shared().authLoginWeChatWithSuccess(
            guarded(this,
                    [this](const QJsonObject& user) {
                        signingIn_ = false;
                        postToThirdLogin(textOf(user, "openid"), textOf(user, "nickname"), {}, {},
                                         textOf(user, "headimgurl"), WeChat);
                    }),
            guarded(this, [this](const AuthError& error) { signInFailed(error); }));
        return;
    }
    ShareSdk::shared().login(QString::fromLatin1(ShareSdk::kWeChatSession), this,
                             guarded(this, [this](const ShareSdk::SocialResponse& response) {
                                 signingIn_ = false;
                                 // A response that is not a success ends here, with the flag
                                 // already down and nothing posted.
                                 if (response.responseCode != ShareSdk::Success)
                                     return;
                                 const QJsonObject& user = response.thirdPlatformUserProfile;
                                 postToThirdLogin(response.usid, textOf(user, "nickname"), {}, {},
                                                  textOf(user, "headimgurl"), WeChat);
                             }));
}

// With the QQ app, through the engine, which keeps the open id of the sign-in; without it, through the
// share SDK's web sign-in.
void LoginViewController::clickToLoginWithQQMethod()
{
    if (!beginSignIn())
        return;
    if (InstalledApps::canOpenURL(QUrl(QStringLiteral("mqq://")))) {
        BQLAuthEngine::shared().authLoginQQWithSuccess(
            guarded(this,
                    [this](const QJsonObject& user) {
                        signingIn_ = false;
                        // The open id is read from the user defaults under kOpenIdKey, not from
                        // the returned profile.
                        postQQLogin(UserDefaults::standardUserDefaults().stringForKey(
                                        QString::fromLatin1(BQLAuthEngine::kOpenIdKey)),
                                    user);
                    }),
            guarded(this, [this](const AuthError& error) { signInFailed(error); }));
        return;
    }
    ShareSdk::shared().login(QString::fromLatin1(ShareSdk::kQQ), this,
                             guarded(this, [this](const ShareSdk::SocialResponse& response) {
                                 signingIn_ = false;
                                 if (response.responseCode == ShareSdk::Success)
                                     postQQLogin(response.usid, response.thirdPlatformUserProfile);
                             }));
}

void LoginViewController::postQQLogin(const QString& openId, const QJsonObject& user)
{
    // The address is the province text followed by the city text; a missing value adds the empty
    // text.
    postToThirdLogin(openId, textOf(user, "nickname"), {}, textOf(user, "province") + textOf(user, "city"),
                     textOf(user, "figureurl_qq_2"), QQ);
}

void LoginViewController::signInFailed(const AuthError& error)
{
    signingIn_ = false;
    // Clears the flag, so another sign-in can start, and shows the error's description.
    Hud::progress().showError(error.description());
}

void LoginViewController::passwordLoginCompletion(const JsonValue& reply)
{
    const QString token = LoginSession::tokenOf(reply);
    // tokenOf returns a null text for any reply that is no login, so isNull separates the two
    // cases.
    if (token.isNull())
        LoginSession::refuse(reply);
    else
        loginSucceeded(token);
}

void LoginViewController::socialLoginCompletion(const JsonValue& reply)
{
    const QString token = LoginSession::tokenOf(reply);
    if (token.isNull()) {
        LoginSession::refuse(reply);
        return;
    }
    // The token is stored before the phone check, so the binding screen runs under the new login.
    storeLogin(token);
    // Logged in already; the binding screen puts up the new tab shell once a phone is bound.
    if (!kr_isNotEmpty(reply[QStringLiteral("data")][QStringLiteral("phone")].text())) {
        auto binding = std::make_unique<BlindTidViewController>();
        binding->setHidesBottomBarWhenPushed(true);
        pushScreen(std::move(binding));
        return;
    }
    leaveLoginScreen();
}

void LoginViewController::loginSucceeded(const QString& token)
{
    storeLogin(token);
    leaveLoginScreen();
}

void LoginViewController::storeLogin(const QString& token)
{
    LoginToken::store(token);
    // The service has just answered: orders it has not recorded yet go out again.
    OrderRecorder::resendPending();
    Hud::progress().dismiss();
}

void LoginViewController::leaveLoginScreen()
{
    // Outside the web flow, a login always ends in a new tab shell.
    if (!isFromWeb_) {
        RootSwitcher::showMainInterface();
        return;
    }
    // The web side gets the token before the screen is popped and the callback runs.
    loadDateMethod();
    // The callback may close the web page too: nothing of this screen is used after it.
    const std::function<void()> callBack = callBackBlock_;
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(false);
    if (callBack)
        callBack();
}

void LoginViewController::loadDateMethod()
{
    // Opens the session page with the token just stored.
    SessionPage::open(LoginToken::read());
}

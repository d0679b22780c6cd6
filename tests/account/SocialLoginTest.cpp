#include "account/BQLAuthEngine.h"
#include "account/BlindTidViewController.h"
#include "account/LoginViewController.h"
#include "app/OpenUrlRoute.h"
#include "kit/RootSwitcher.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/SignInPage.h"
#include "platform/sdk/SignInWebViewController.h"
#include "platform/sdk/WeChatApi.h"
#include "platform/ui/Application.h"
#include "platform/ui/ApplicationDelegate.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginToken.h"
#include "service/SdkKeys.h"
#include "support/SandboxProcess.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {
// The app's open-URL entry, as the system calls it when another app returns.
class RoutingDelegate : public ApplicationDelegate
{
public:
    bool didFinishLaunchingWithOptions(const QVariantMap&) override { return true; }
    bool openURL(const QUrl& url, const QVariantMap&) override
    {
        return OpenUrlRoute::route(url, OpenUrlRoute::Entry::Options);
    }
};

struct ShownPage
{
    QUrl page;
    QUrl cancelled;
    SignInPage::Answered answered;
};

QUrl withState(QUrl answer, const QString& state)
{
    QUrlQuery query(answer);
    query.removeAllQueryItems(QStringLiteral("state"));
    query.addQueryItem(QStringLiteral("state"), state);
    answer.setQuery(query);
    return answer;
}

QString item(const QUrl& url, const char* key)
{
    return QUrlQuery(url).queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}
} // namespace

// The login screen's WeChat and QQ buttons against the sign-in stand-ins of a real rebate-sandbox
// (their pages, WeChat's OAuth interface and QQ's open API), with the rebate service itself scripted
// so that what the social login sends can be read.
class SocialLoginTest : public UiTest
{
protected:
    enum class Platform { WeChat, QQ };

    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(standIns_.isListening()) << standIns_.errorString().toStdString();
        Configuration& settings = Configuration::shared();
        settings.set(QStringLiteral("baseUrl"), service_.baseUrl());
        settings.set(QStringLiteral("weChatApiUrl"), standIns_.origin());
        settings.set(QStringLiteral("qqApiUrl"), standIns_.origin());
        service_.setReply(
            LoginViewController::socialLoginRequest(),
            ScriptedServer::Reply::json(R"({"success":1,"data":{"token":"tok-social","phone":""}})"));
        SignInPage::setOpener([this](const QUrl& page, const QUrl& cancelled, SignInPage::Answered answered) {
            pages_.append({page, cancelled, std::move(answered)});
        });
        Application::shared().setDelegate(&delegate_);
        RootSwitcher::setHandler([this] { ++rootSwitches_; });
        BQLAuthEngine::initialAuthEngine();
    }

    void TearDown() override
    {
        SignInPage::setOpener({});
        Application::shared().setDelegate(nullptr);
        RootSwitcher::setHandler({});
        UiTest::TearDown();
    }

    void setInstalled(bool weChat, bool qq)
    {
        Configuration::shared().set(QStringLiteral("weChatInstalled"), weChat ? "1" : "0");
        Configuration::shared().set(QStringLiteral("qqInstalled"), qq ? "1" : "0");
    }

    LoginViewController* open()
    {
        nav_ = setRoot(std::make_unique<NavigationController>(std::make_unique<LoginViewController>()));
        processEvents();
        return qobject_cast<LoginViewController*>(nav_->topViewController());
    }

    bool tapAccount(Platform platform)
    {
        return tapButton(platform == Platform::WeChat ? QStringLiteral("weixin") : QStringLiteral("qq"));
    }

    // What the page's button for the person goes to, read from the page the stand-in serves.
    QUrl personAnswer(const ShownPage& shown, int person = 0)
    {
        QNetworkAccessManager manager;
        QNetworkReply* reply = manager.get(QNetworkRequest(shown.page));
        EXPECT_TRUE(waitFor([reply] { return reply->isFinished(); }));
        const QString html = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
        const QRegularExpression link(QStringLiteral("id=\"person%1\" href=\"([^\"]*)\"").arg(person));
        const QRegularExpressionMatch match = link.match(html);
        EXPECT_TRUE(match.hasMatch()) << html.toStdString();
        // The button goes to the stand-in's answer address, which carries the app's answer.
        const QUrl button(match.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
        EXPECT_FALSE(SignInWebViewController(shown.page, {}, {}).allowsNavigation(button));
        return QUrl(QUrlQuery(button).queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded));
    }

    void answer(const ShownPage& shown, const QUrl& url)
    {
        shown.answered(url);
        processEvents();
    }

    int socialLogins() const
    {
        int count = 0;
        for (const ScriptedServer::Request& request : service_.requests())
            count += request.requestString == LoginViewController::socialLoginRequest();
        return count;
    }

    // The last social login, once there are more than the given number.
    const ScriptedServer::Request& lastSocialLogin(int moreThan = 0)
    {
        EXPECT_TRUE(waitFor([this, moreThan] { return socialLogins() > moreThan; }));
        const QList<ScriptedServer::Request>& all = service_.requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->requestString == LoginViewController::socialLoginRequest())
                return *it;
        return all.last();
    }

    // Signs the first person in on the road the installed setting picks; the account id it sends.
    QString signIn(Platform platform, bool installed)
    {
        setInstalled(installed, installed);
        open();
        const qsizetype before = pages_.size();
        const int sentBefore = socialLogins();
        EXPECT_TRUE(tapAccount(platform));
        if (pages_.size() != before + 1) {
            ADD_FAILURE() << "no sign-in page";
            return {};
        }
        const ShownPage shown = pages_.last();
        answer(shown, personAnswer(shown));
        const ScriptedServer::Request& sent = lastSocialLogin(sentBefore);
        EXPECT_EQ(sent.field(QStringLiteral("type")), platform == Platform::WeChat ? "3" : "1");
        return sent.field(platform == Platform::WeChat ? QStringLiteral("weixinid")
                                                       : QStringLiteral("openid"));
    }

    SandboxProcess standIns_;
    ScriptedServer service_;
    RoutingDelegate delegate_;
    QList<ShownPage> pages_;
    NavigationController* nav_ = nullptr;
    int rootSwitches_ = 0;
};

// The app's road (the platform's app is there) and the share SDK's (it is not) reach the same
// account: both send the person's open id, never a token, and a new account binds a phone first.
TEST_F(SocialLoginTest, BothRoadsOfEachPlatformSendThePersonsOpenId)
{
    for (const Platform platform : {Platform::WeChat, Platform::QQ}) {
        SCOPED_TRACE(platform == Platform::WeChat ? "WeChat" : "QQ");
        const QString appRoad = signIn(platform, true);
        EXPECT_TRUE(
            waitFor([this] { return qobject_cast<BlindTidViewController*>(nav_->topViewController()); }));
        EXPECT_EQ(LoginToken::read(), QStringLiteral("tok-social"));
        const QString shareRoad = signIn(platform, false);
        EXPECT_FALSE(appRoad.isEmpty());
        EXPECT_EQ(appRoad, shareRoad);
        EXPECT_FALSE(appRoad.contains(u'.')) << "a grant, not an open id: " << appRoad.toStdString();
    }
    const ScriptedServer::Request& qq = lastSocialLogin();
    EXPECT_EQ(qq.field(QStringLiteral("nickname")), QStringLiteral("企鹅小胖"));
    EXPECT_EQ(qq.field(QStringLiteral("user_address")), QStringLiteral("四川成都"));
    EXPECT_TRUE(qq.field(QStringLiteral("figureurl_qq_2")).endsWith(QStringLiteral(".png")));
    EXPECT_EQ(
        UserDefaults::standardUserDefaults().stringForKey(QString::fromLatin1(BQLAuthEngine::kOpenIdKey)),
        qq.field(QStringLiteral("openid")));
}

TEST_F(SocialLoginTest, TheAppsPagesAskForTheirScopesWithAFreshStateAndAnswerThroughTheApp)
{
    setInstalled(true, true);
    open();
    ASSERT_TRUE(tapAccount(Platform::WeChat));
    ASSERT_EQ(pages_.size(), 1);
    const QUrl weChat = pages_[0].page;
    EXPECT_EQ(weChat.path(), QStringLiteral("/connect/oauth2/authorize"));
    EXPECT_EQ(item(weChat, "appid"), SdkKeys::weChatAppId());
    EXPECT_EQ(item(weChat, "scope"), QStringLiteral("snsapi_userinfo"));
    EXPECT_EQ(QUrl(item(weChat, "redirect_uri")).scheme(), SdkKeys::weChatAppId().toLower());
    answer(pages_[0], pages_[0].cancelled);

    ASSERT_TRUE(tapAccount(Platform::QQ));
    ASSERT_EQ(pages_.size(), 2);
    const QUrl qq = pages_[1].page;
    EXPECT_EQ(qq.path(), QStringLiteral("/oauth2.0/authorize"));
    EXPECT_EQ(item(qq, "scope"), QStringLiteral("get_user_info,get_simple_userinfo,add_t"));
    EXPECT_EQ(QUrl(item(qq, "redirect_uri")).scheme(), QStringLiteral("tencent") + SdkKeys::qqAppId());
    answer(pages_[1], pages_[1].cancelled);

    ASSERT_TRUE(tapAccount(Platform::WeChat));
    ASSERT_EQ(pages_.size(), 3);
    EXPECT_EQ(item(pages_[2].page, "state").size(), 32);
    EXPECT_NE(item(pages_[2].page, "state"), item(weChat, "state"));
}

// What each road does with a cancel, an error and an answer of another state: the app's roads show
// the engine's error and drop an answer made up by another app, still waiting for their own; the
// share SDK's page shows nothing and ends its sign-in.
TEST_F(SocialLoginTest, CancelErrorAndForeignAnswersLogNobodyIn)
{
    const QString foreign = QStringLiteral("0123456789abcdef0123456789abcdef");
    struct Case
    {
        Platform platform;
        bool installed;
        const char* outcome; // "cancel", "error", "offline" or "foreign"
        const char* hud;     // the error HUD's text; nullptr for none
    };
    const Case cases[] = {
        {Platform::WeChat, true, "cancel", "Error Domain=BQLAuthFailureDomain Code=-2 \"你取消了登陆\""},
        {Platform::WeChat, true, "error",
         "Error Domain=BQLAuthFailureDomain Code=-4 \"授权失败,详情参考授权错误码\""},
        {Platform::WeChat, true, "foreign", nullptr},
        {Platform::WeChat, false, "cancel", nullptr},
        {Platform::WeChat, false, "foreign", nullptr},
        {Platform::QQ, true, "cancel", "Error Domain=BQLAuthFailureDomain Code=-2 \"你取消了登陆\""},
        {Platform::QQ, true, "error", "Error Domain=BQLAuthFailureDomain Code=-1 \"授权失败\""},
        {Platform::QQ, true, "offline", "Error Domain=BQLAuthFailureDomain Code=-1 \"没有网络,授权失败\""},
        {Platform::QQ, true, "foreign", nullptr},
        {Platform::QQ, false, "cancel", nullptr},
        {Platform::QQ, false, "foreign", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform == Platform::WeChat ? "WeChat " : "QQ ") +
                     (c.installed ? "app " : "share SDK ") + c.outcome);
        setInstalled(c.installed, c.installed);
        open();
        Hud::progress().dismiss();
        const int before = socialLogins();
        ASSERT_TRUE(tapAccount(c.platform));
        const ShownPage shown = pages_.last();
        const QString outcome = QString::fromLatin1(c.outcome);
        QUrl reply = shown.cancelled;
        if (outcome == QLatin1String("error") || outcome == QLatin1String("offline")) {
            QUrlQuery query(reply);
            query.removeAllQueryItems(QStringLiteral("errCode"));
            query.removeAllQueryItems(QStringLiteral("error"));
            if (c.platform == Platform::WeChat)
                query.addQueryItem(QStringLiteral("errCode"), QStringLiteral("-4"));
            else
                query.addQueryItem(QStringLiteral("error"), outcome == QLatin1String("offline")
                                                                ? QStringLiteral("offline")
                                                                : QStringLiteral("denied"));
            reply.setQuery(query);
        }
        if (outcome == QLatin1String("foreign"))
            reply = withState(personAnswer(shown), foreign);
        answer(shown, reply);
        advance(100);

        EXPECT_EQ(socialLogins(), before);
        EXPECT_EQ(LoginToken::read(), QString(""));
        const bool errorShown = Hud::progress().kind() == Hud::Kind::Error;
        EXPECT_EQ(errorShown, c.hud != nullptr);
        if (c.hud) {
            EXPECT_EQ(Hud::progress().text(), QString::fromUtf8(c.hud));
        }
        if (outcome == QLatin1String("foreign") && c.installed) {
            // The sign-in still waits: its own answer logs the person in.
            answer(shown, personAnswer(shown));
            EXPECT_TRUE(waitFor([&] { return socialLogins() == before + 1; }));
        }
        LoginToken::remove();
    }
}

TEST_F(SocialLoginTest, SocialButtonsDoNothingWhileASignInIsUnderWay)
{
    setInstalled(true, true);
    open();
    ASSERT_TRUE(tapAccount(Platform::WeChat));
    ASSERT_TRUE(tapAccount(Platform::QQ));
    ASSERT_TRUE(tapAccount(Platform::WeChat));
    ASSERT_TRUE(tapButton(QStringLiteral("taobao")));
    EXPECT_EQ(pages_.size(), 1);
    answer(pages_[0], pages_[0].cancelled);

    ASSERT_TRUE(tapAccount(Platform::QQ));
    EXPECT_EQ(pages_.size(), 2);
}

// An answer that comes after the user has left the login screen reaches nobody, and the engine
// holds no block for a second copy of it.
TEST_F(SocialLoginTest, ALateAnswerStartsNoLoginForAScreenTheUserHasLeft)
{
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "app" : "share SDK");
        setInstalled(installed, installed);
        open();
        ASSERT_TRUE(tapAccount(Platform::QQ));
        const ShownPage shown = pages_.last();
        const QUrl success = personAnswer(shown);
        setRoot(std::make_unique<ViewController>());
        advance(500);

        answer(shown, success);
        answer(shown, success);
        advance(500);
        EXPECT_FALSE(waitFor([this] { return socialLogins() > 0; }, 300));
    }
}

// WeChat's answers all come through its scheme; a share's answer is not the sign-in's.
TEST_F(SocialLoginTest, AShareAnswerDuringASignInIsIgnored)
{
    setInstalled(true, true);
    open();
    ASSERT_TRUE(tapAccount(Platform::WeChat));
    QUrl share;
    share.setScheme(SdkKeys::weChatAppId().toLower());
    share.setHost(QStringLiteral("share"));
    share.setQuery(QStringLiteral("errCode=0"));
    EXPECT_TRUE(OpenUrlRoute::route(share, OpenUrlRoute::Entry::Options));
    processEvents();
    EXPECT_EQ(socialLogins(), 0);
    EXPECT_FALSE(Hud::progress().isVisible());

    answer(pages_[0], personAnswer(pages_[0]));
    EXPECT_TRUE(waitFor([this] { return socialLogins() == 1; }));
}

// A platform's profile may lack a nickname, an avatar or an area: the request still goes, with them
// empty.
TEST_F(SocialLoginTest, MissingProfileFieldsAreSentEmpty)
{
    LoginViewController* login = open();
    login->postToThirdLogin(QStringLiteral("OPENID"), QString(), {}, QString(), QString(),
                            LoginViewController::QQ);
    const ScriptedServer::Request& sent = lastSocialLogin();
    for (const char* key : {"nickname", "figureurl_qq_2", "user_address"}) {
        EXPECT_TRUE(sent.hasField(QString::fromLatin1(key))) << key;
        EXPECT_EQ(sent.field(QString::fromLatin1(key)), QString("")) << key;
    }
}

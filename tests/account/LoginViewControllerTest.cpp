#include "account/LoginViewController.h"

#include "kit/OrderRecorder.h"
#include "kit/PendingOrderRecords.h"
#include "kit/RootSwitcher.h"
#include "kit/WebLoginRoute.h"
#include "platform/foundation/Configuration.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

namespace {
const QString kSessionPage = QStringLiteral("act=api&ctrl=is_app&token=");
} // namespace

// A web page's screen at the bottom of the stack, and the login screen the way its bridge pushes it.
class LoginViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        RootSwitcher::setHandler([this] { ++rootSwitches; });
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
        webPage = nav->topViewController();
    }

    void TearDown() override
    {
        RootSwitcher::setHandler({});
        WebLoginRoute::setFactory({});
        UiTest::TearDown();
    }

    bool sessionPageRequested(const QString& token) const
    {
        for (const ScriptedServer::Request& request : server.requests())
            if (request.requestString == kSessionPage + token)
                return true;
        return false;
    }

    LoginViewController* pushLogin(bool fromWeb, bool withCallBack)
    {
        auto screen = std::make_unique<LoginViewController>();
        screen->setIsFromWeb(fromWeb);
        if (withCallBack)
            screen->setCallBackBlock([this] { ++callBacks; });
        LoginViewController* login = screen.get();
        nav->pushViewController(std::move(screen), false);
        processEvents();
        return login;
    }

    // Back to the web page with no login, no HUD and nothing counted.
    void reset()
    {
        nav->popToRootViewController(false);
        processEvents();
        LoginToken::remove();
        Hud::progress().dismiss();
        Hud::message().dismiss();
        rootSwitches = 0;
        callBacks = 0;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    ViewController* webPage = nullptr;
    int rootSwitches = 0;
    int callBacks = 0;
};

TEST_F(LoginViewControllerTest, ALoginFromAWebPageTellsTheWebSessionReturnsAndCallsBack)
{
    LoginViewController::registerWebLoginRoute();
    int callBacks = 0;
    ASSERT_TRUE(WebLoginRoute::push(webPage, [&] { ++callBacks; }));
    advance(1000);
    auto* login = qobject_cast<LoginViewController*>(nav->topViewController());
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isFromWeb());
    EXPECT_EQ(login->title(), QStringLiteral("登录"));

    login->passwordLoginCompletion(JsonValue::fromJson(R"({"success":1,"data":{"token":"web-tok"}})"));
    EXPECT_EQ(LoginToken::read(), QStringLiteral("web-tok"));
    EXPECT_EQ(callBacks, 1);
    processEvents();
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{webPage});
    // The session page outlives the login screen that opened it.
    EXPECT_TRUE(waitFor([&] { return sessionPageRequested(QStringLiteral("web-tok")); }, 20000));
    EXPECT_EQ(rootSwitches, 0);
}

TEST_F(LoginViewControllerTest, AnyOtherLoginGivesTheWindowANewTabShell)
{
    auto screen = std::make_unique<LoginViewController>();
    LoginViewController* login = screen.get();
    nav->pushViewController(std::move(screen), false);
    processEvents();

    login->passwordLoginCompletion(JsonValue::fromJson(R"({"success":1,"data":{"token":"tok"}})"));
    EXPECT_EQ(LoginToken::read(), QStringLiteral("tok"));
    EXPECT_EQ(rootSwitches, 1);
    EXPECT_EQ(nav->topViewController(), login);
}

TEST_F(LoginViewControllerTest, ALoginSendsTheOrderRecordsStillPending)
{
    server.setReply(OrderRecorder::requestString(), ScriptedServer::Reply::json(R"({"success":1})"));
    PendingOrderRecords::add({QStringLiteral("111"), QStringLiteral("tok-1")});
    auto screen = std::make_unique<LoginViewController>();
    LoginViewController* login = screen.get();
    nav->pushViewController(std::move(screen), false);
    processEvents();

    login->passwordLoginCompletion(JsonValue::fromJson(R"({"success":1,"data":{"token":"tok"}})"));
    ASSERT_TRUE(waitFor([] { return PendingOrderRecords::all().isEmpty(); }));
    const ScriptedServer::Request& record = server.requests().last();
    EXPECT_EQ(record.requestString, OrderRecorder::requestString());
    EXPECT_EQ(record.field(QStringLiteral("oid")), QStringLiteral("111"));
}

namespace {
const char* const kNoToken = nullptr;
} // namespace

// The login completion of the password reply: what is stored, what the HUDs show and where the user
// ends up, for the login screen pushed by a web page (with or without its block) or from the app.
TEST_F(LoginViewControllerTest, PasswordLoginCompletionStoresOnlyARealTokenAndLeavesOnlyThen)
{
    struct Case
    {
        const char* reply;
        bool fromWeb;
        bool withCallBack;
        const char* storedToken;
        // The message HUD's error text; nullptr when it shows nothing.
        const char* message;
    };
    const Case cases[] = {
        {R"({"success":1,"data":{"token":"tok-a"}})", false, false, "tok-a", nullptr},
        {R"({"success":1,"data":{"token":"tok-b"}})", true, true, "tok-b", nullptr},
        {R"({"success":1,"data":{"token":"tok-c"}})", true, false, "tok-c", nullptr},
        {R"({"success":1})", false, false, kNoToken, "登录失败，请重试"},
        {R"({"success":1,"data":{}})", false, false, kNoToken, "登录失败，请重试"},
        {R"({"success":1,"data":{}})", true, true, kNoToken, "登录失败，请重试"},
        {R"({"success":1,"data":{"token":"  "}})", false, false, kNoToken, "登录失败，请重试"},
        {R"({"success":1,"data":null,"msg":"账号已冻结"})", true, true, kNoToken, "账号已冻结"},
        {R"({"success":0,"msg":"密码错误"})", false, false, kNoToken, "密码错误"},
        {R"({"success":"1","data":{"token":"tok-d"},"msg":"登录失败"})", false, false, kNoToken, "登录失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + (c.fromWeb ? " from web" : "") +
                     (c.withCallBack ? " with block" : ""));
        LoginViewController* login = pushLogin(c.fromWeb, c.withCallBack);
        Hud::progress().show();

        login->passwordLoginCompletion(JsonValue::fromJson(c.reply));
        processEvents();

        const bool loggedIn = c.storedToken != kNoToken;
        EXPECT_EQ(LoginToken::read(), loggedIn ? QString::fromUtf8(c.storedToken) : QString(""));
        EXPECT_FALSE(Hud::progress().isVisible());
        EXPECT_EQ(Hud::message().text(), c.message ? QString::fromUtf8(c.message) : QString());
        EXPECT_EQ(rootSwitches, loggedIn && !c.fromWeb ? 1 : 0);
        const bool popped = loggedIn && c.fromWeb;
        EXPECT_EQ(nav->topViewController() == webPage, popped);
        EXPECT_EQ(callBacks, popped && c.withCallBack ? 1 : 0);
        reset();
    }
}

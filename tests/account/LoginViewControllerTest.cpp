#include "account/LoginViewController.h"

#include "kit/OrderRecorder.h"
#include "kit/PendingOrderRecords.h"
#include "kit/RootSwitcher.h"
#include "kit/WebLoginRoute.h"
#include "platform/foundation/Configuration.h"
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

    ScriptedServer server;
    NavigationController* nav = nullptr;
    ViewController* webPage = nullptr;
    int rootSwitches = 0;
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

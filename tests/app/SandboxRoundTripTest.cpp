#include "account/AccountScenes.h"
#include "app/AppDelegate.h"
#include "app/LaunchSceneViewController.h"
#include "app/VersionArchive.h"
#include "app/XYTabBarViewController.h"
#include "catalogue/CatalogueScenes.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/ServerSettings.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"
#include "support/AppTest.h"
#include "support/SandboxProcess.h"
#include "support/UiTest.h"

#include <optional>

// The client against the real rebate-sandbox: the same signing on both sides, over real HTTP.
class SandboxRoundTripTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(sandbox_.isListening()) << sandbox_.errorString().toStdString();
        Configuration::shared().set(QStringLiteral("baseUrl"), sandbox_.baseAddress());
    }

    std::optional<JsonValue> requestCategories()
    {
        std::optional<JsonValue> reply;
        QString failure;
        XYNetworkAPI::sharedManager().postResultWithParameter(
            Times::signedFields({{QStringLiteral("type"), 5}}), QStringLiteral("act=api&ctrl=getCates"),
            [&](const JsonValue& r) { reply = r; }, [&](const QString& error) { failure = error; });
        EXPECT_TRUE(waitFor([&] { return reply.has_value() || !failure.isEmpty(); }));
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        return reply;
    }

    SandboxProcess sandbox_;
};

TEST_F(SandboxRoundTripTest, SignedRequestIsAccepted)
{
    const std::optional<JsonValue> reply = requestCategories();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(isNumberOne((*reply)[QStringLiteral("success")]));
    EXPECT_EQ((*reply)[QStringLiteral("data")].count(), 7);
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("act=api&ctrl=getCates 200 time=ok sign=ok")));
}

TEST_F(SandboxRoundTripTest, RequestSignedWithAnotherSaltIsRefused)
{
    Configuration::shared().set(QStringLiteral("signSalt"), QStringLiteral("zzz"));
    const std::optional<JsonValue> reply = requestCategories();
    ASSERT_TRUE(reply);
    EXPECT_FALSE(isNumberOne((*reply)[QStringLiteral("success")]));
    EXPECT_EQ((*reply)[QStringLiteral("msg")].text(), QStringLiteral("签名错误"));
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("sign=bad")));
}

// A whole returning launch against the real sandbox ends on the tab shell with every value stored.
class StartupEndToEndTest : public UiTest
{
};

TEST_F(StartupEndToEndTest, ReturningLaunchEndsOnTheTabShell)
{
    SandboxProcess sandbox;
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    Configuration::shared().set(QStringLiteral("baseUrl"), sandbox.baseAddress());
    registerCatalogueScenes();
    registerAccountScenes();
    VersionArchive::write(ServerSettings::runningVersion());
    setRoot(std::make_unique<LaunchSceneViewController>());
    AppDelegate delegate(&window());

    delegate.didFinishLaunchingWithOptions({});
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<XYTabBarViewController*>(window().rootViewController()); }, 10000));

    const UserDefaults& defaults = UserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults.doubleForKey(ServerSettings::kMenuHeight), 180);
    EXPECT_EQ(defaults.doubleForKey(ServerSettings::kFindGoodsHeight), 390);
    for (const QString& key : ServerSettings::keys()) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(defaults.hasKey(key));
    }
    EXPECT_TRUE(waitFor([&] { return !defaults.stringForKey(ServerSettings::kLaunchImg).isEmpty(); }));
    EXPECT_TRUE(
        sandbox.waitForRequestLog(QStringLiteral("mod=appapi&act=appset&ctrl=getset 200 time=ok sign=ok")));
    EXPECT_TRUE(sandbox.waitForRequestLog(QStringLiteral("act=api&ctrl=is_app")));
}

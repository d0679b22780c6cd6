/*
 * Drives the app's account screens end to end against a sandbox service. Each test registers every
 * scene and builds an AppDelegate on the test window. It then taps buttons and waits on two
 * things: the window's root and the top screen of the selected tab. mineTabAfterNewRoot waits for
 * the root to differ from one saved earlier, selects the last tab of the new
 * XYTabBarViewController and returns the top of that tab's navigation stack. Each login or logout
 * step is checked by saving the root before it and passing that root in afterwards. The delegate
 * is released in TearDown, before the base class tears down.
 */
#include "account/LoginViewController.h"
#include "account/MineViewController.h"
#include "account/NoLoginViewController.h"
#include "account/SettingViewController.h"
#include "app/AppDelegate.h"
#include "app/XYTabBarViewController.h"
#include "kit/RootSwitcher.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "service/XYNetworkAPI.h"
#include "support/SandboxUiTest.h"

#include <QLabel>
#include <QLineEdit>

// A seeded user of the sandbox logs in from the "我的" tab, sees the service's figures and logs out,
// through the app's own screens.
class AccountRoadTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, so window() exists before the delegate is built on its
        // address.
        SandboxUiTest::SetUp();
        registerEveryScene();
        delegate = std::make_unique<AppDelegate>(&window());
    }

    void TearDown() override
    {
        // The delegate is destroyed before the base teardown, so it never outlives the window it
        // was given.
        delegate.reset();
        SandboxUiTest::TearDown();
    }

    // The new tab shell's "我的" tab, once the root has been replaced, and the screen on top of it.
    ViewController* mineTabAfterNewRoot(ViewController* previousRoot)
    {
        // With previousRoot nullptr, the wait passes as soon as any root exists. A failed wait is
        // only recorded; the cast below then returns nullptr, and the caller's assertion fails.
        EXPECT_TRUE(waitFor([&] { return window().rootViewController() != previousRoot; }));
        auto* shell = qobject_cast<XYTabBarViewController*>(window().rootViewController());
        if (!shell)
            return nullptr;
        // The last tab is treated as 我的: for example, a shell of five tabs selects index 4.
        shell->setSelectedIndex(shell->viewControllers().size() - 1);
        // Lets the selection take effect before the top screen is read.
        processEvents();
        return topOfSelectedTab();
    }

    ViewController* topOfSelectedTab()
    {
        // Yields nullptr when the root is not a tab shell or the selected tab is not a navigation
        // stack, so the callers' casts fail rather than dereferencing null.
        auto* shell = qobject_cast<XYTabBarViewController*>(window().rootViewController());
        auto* stack = shell ? qobject_cast<NavigationController*>(shell->selectedViewController()) : nullptr;
        return stack ? stack->topViewController() : nullptr;
    }

    QString labelText(const QString& name) const
    {
        // window() is not const, hence the const_cast. A missing label reads as an empty string,
        // which never equals the expected nickname, so waits on it keep polling.
        auto* label = const_cast<AccountRoadTest*>(this)->window().findChild<QLabel*>(name);
        return label ? label->text() : QString();
    }

    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(AccountRoadTest, ASeededUserLogsInSeesTheServicesFiguresAndLogsOut)
{
    // The first root is built while logged out, so its 我的 tab must hold NoLoginViewController.
    RootSwitcher::showMainInterface();
    ViewController* first = window().rootViewController();
    ASSERT_TRUE(qobject_cast<NoLoginViewController*>(mineTabAfterNewRoot(nullptr)));

    ASSERT_TRUE(tapButton(QStringLiteral("登录")));
    processEvents();
    auto* login = qobject_cast<LoginViewController*>(topOfSelectedTab());
    ASSERT_TRUE(login);
    // The sandbox's seeded account is typed straight into the login screen's two fields.
    login->userName()->setText(QStringLiteral("13800138000"));
    login->pwd()->setText(QStringLiteral("123456"));
    ASSERT_TRUE(tapButton(QStringLiteral("马上登录")));

    // A successful login replaces the root, so the wait compares against the first root.
    ViewController* mine = mineTabAfterNewRoot(first);
    ASSERT_TRUE(qobject_cast<MineViewController*>(mine));
    ASSERT_TRUE(waitFor([&] { return labelText(QStringLiteral("userName")) == QStringLiteral("省钱达人"); }));
    // The figures are checked against what the app cached in UserDefaults rather than against
    // fixed values, so the test follows whatever the sandbox seeds.
    const UserDefaults& defaults = UserDefaults::standardUserDefaults();
    const QString integral = defaults.stringForKey(QStringLiteral("integral"));
    ASSERT_FALSE(integral.isEmpty()) << "the sandbox's figures reached the profile cache";
    EXPECT_TRUE(labelText(QStringLiteral("rebates")).contains(integral));
    EXPECT_EQ(labelText(QStringLiteral("tid")),
              QStringLiteral("推广ID:") + defaults.stringForKey(QStringLiteral("tid")));

    // Saved before logging out, so the rebuilt shell can be told apart from this one.
    ViewController* loggedIn = window().rootViewController();
    ASSERT_TRUE(tapButton(QStringLiteral("settingBtn")));
    processEvents();
    ASSERT_TRUE(qobject_cast<SettingViewController*>(topOfSelectedTab()));
    ASSERT_TRUE(tapButton(QStringLiteral("退出登录")));

    // Logout must rebuild the shell with 我的 logged out, clear the token and drop the cached
    // nickname. The request log confirms that the profile request was answered with 200.
    EXPECT_TRUE(qobject_cast<NoLoginViewController*>(mineTabAfterNewRoot(loggedIn)));
    EXPECT_FALSE(LoginToken::isLoggedIn());
    EXPECT_FALSE(defaults.hasKey(QStringLiteral("nickname")));
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("act=api&ctrl=getUserInfo 200")));
}

// The service restarts on a new data folder, so it no longer knows the token, as after a password reset
// or 30 days: its first refusal ends the login, the app starts again on "首页" logged out, and "我的"
// offers the login.
TEST_F(AccountRoadTest, ATokenTheServiceEndedLeavesTheAppOnHomeLoggedOut)
{
    // The token comes straight from logIn, skipping the login screen, so the first shell is
    // already logged in.
    LoginToken::store(logIn(QStringLiteral("13800138000"), QStringLiteral("123456")));
    ASSERT_TRUE(LoginToken::isLoggedIn());
    RootSwitcher::showMainInterface();
    ASSERT_TRUE(qobject_cast<MineViewController*>(mineTabAfterNewRoot(nullptr)));
    ASSERT_TRUE(waitFor([&] { return labelText(QStringLiteral("userName")) == QStringLiteral("省钱达人"); }));

    // 首页 takes the message HUD down once its first replies are in: those come before the refusal.
    for (const char* request : {"act=api&ctrl=getSlides 200", "act=api&ctrl=getgoods 200"})
        ASSERT_TRUE(sandbox_.waitForRequestLog(QString::fromLatin1(request)));
    // Two event-loop turns let the home screen act on those replies before the service is swapped.
    processEvents();
    processEvents();
    // A new sandbox process with its own data folder. Once baseUrl points at it, the stored token
    // is unknown to the service.
    SandboxProcess restarted;
    ASSERT_TRUE(restarted.isListening()) << restarted.errorString().toStdString();
    Configuration::shared().set(QStringLiteral("baseUrl"), restarted.baseAddress());
    ViewController* loggedIn = window().rootViewController();
    auto* shell = qobject_cast<XYTabBarViewController*>(loggedIn);
    // Switching to another tab and back to the last one is what makes 我的 send the profile request
    // awaited next, now to the restarted service.
    shell->setSelectedIndex(1);
    shell->setSelectedIndex(shell->viewControllers().size() - 1);
    // The request itself is logged with 200, yet the login is then cleared and 请先登录 shown, so the
    // refusal is carried in the reply's content.
    ASSERT_TRUE(restarted.waitForRequestLog(QStringLiteral("act=api&ctrl=getUserInfo 200")));
    ASSERT_TRUE(waitFor([] { return !LoginToken::isLoggedIn(); }));
    EXPECT_EQ(Hud::message().text(), QStringLiteral("请先登录"));
    EXPECT_FALSE(UserDefaults::standardUserDefaults().hasKey(QStringLiteral("nickname")));

    // The re-root is checked only after XYNetworkAPI::kRerootCheckDelayMs of fake time has passed.
    advance(XYNetworkAPI::kRerootCheckDelayMs);
    ASSERT_TRUE(waitFor([&] { return window().rootViewController() != loggedIn; }));
    auto* loggedOut = qobject_cast<XYTabBarViewController*>(window().rootViewController());
    ASSERT_TRUE(loggedOut);
    // The logged-out shell opens on its first tab.
    EXPECT_EQ(loggedOut->selectedIndex(), 0) << "首页";
    EXPECT_TRUE(qobject_cast<NoLoginViewController*>(mineTabAfterNewRoot(loggedIn)));
    EXPECT_TRUE(findButton(QStringLiteral("登录")) != nullptr);
}

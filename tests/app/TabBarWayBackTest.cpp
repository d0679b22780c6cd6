/*
 * Checks, on every tab of the main tab shell against the sandbox, that pushing a screen which
 * hides the bottom bar and going back by the on-screen back buttons leaves the tab bar shown and
 * taking taps. screensThatHideTheBar builds fresh screens on each call. walkEveryTab selects each
 * tab, pushes each kind onto its navigation stack, walks back with tapBack, then taps away and
 * back with tapTab. Both tests run the walk, one logged out and one logged in.
 */
#include "account/LoginViewController.h"
#include "app/XYTabBar.h"
#include "app/XYTabBarButton.h"
#include "app/XYTabBarViewController.h"
#include "catalogue/KLProductDetailController.h"
#include "catalogue/ProductListViewController.h"
#include "kit/MyWebViewController.h"
#include "kit/SuperViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/TradeWebViewController.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "service/LoginToken.h"
#include "service/ServiceConfig.h"
#include "support/SandboxUiTest.h"

#include <algorithm>
#include <functional>

namespace {
// A label for the failure trace and a factory, so each push gets a new screen.
struct PushedScreen
{
    const char* kind;
    std::function<std::unique_ptr<ViewController>()> make;
};

// The kinds of screen that hide the tab bar above a tab's first screen, made as their callers make them.
QList<PushedScreen> screensThatHideTheBar()
{
    return {
        {"product list",
         [] {
             auto list = std::make_unique<ProductListViewController>();
             list->setSearchTitle(QStringLiteral("连衣裙"));
             list->setType(1);
             return list;
         }},
        {"goods detail",
         [] {
             auto detail = std::make_unique<KLProductDetailController>();
             detail->setGid(QStringLiteral("10003"));
             return detail;
         }},
        {"login", [] { return std::make_unique<LoginViewController>(); }},
        {"web page",
         [] {
             auto web = std::make_unique<MyWebViewController>();
             web->setOpenUrl(kServiceBaseURL() + QStringLiteral("mod=wap&act=help&ctrl=course"));
             return web;
         }},
    };
}
} // namespace

// Every tab's first screen keeps a tab bar that takes taps, whatever screen was above it.
class TabBarWayBackTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        registerEveryScene();
    }

    NavigationController* selectedStack(const XYTabBarViewController& shell) const
    {
        return qobject_cast<NavigationController*>(shell.selectedViewController());
    }

    // Taps the tab's button in the custom bar as a finger would.
    bool tapTab(XYTabBarViewController& shell, int index)
    {
        const QList<XYTabBarButton*> buttons = shell.costomTabBar()->buttons();
        // value gives nullptr for an index with no button.
        if (!tap(buttons.value(index)))
            return false;
        processEvents();
        // The tap counts only if the shell's selection really moved to that index.
        return shell.selectedIndex() == index;
    }

    // The user's way back: the back buttons on screen, in the navigation bar or a screen's own head,
    // tapped until the tab's first screen shows (a web page may have opened its trade page).
    bool tapBack(NavigationController& stack)
    {
        const QStringList names{SuperViewController::backButtonName(),
                                TradeWebViewController::backButtonName(),
                                QStringLiteral("navigationBackButton")};
        // Capped at three taps so a back button that pops nothing cannot loop forever; the loop
        // also ends once only the first screen is left.
        for (int taps = 0; taps < 3 && stack.viewControllers().size() > 1; ++taps) {
            // The first name in the list with a visible widget wins.
            const auto shown = std::find_if(names.cbegin(), names.cend(),
                                            [this](const QString& name) { return findVisible(name); });
            const qsizetype before = stack.viewControllers().size();
            if (shown == names.cend() || !tapButton(*shown))
                return false;
            // The wait's result is ignored; the size check after the loop decides.
            waitFor([&] { return stack.viewControllers().size() < before; });
        }
        return stack.viewControllers().size() == 1;
    }

    void walkEveryTab(XYTabBarViewController& shell)
    {
        const int tabs = static_cast<int>(shell.viewControllers().size());
        for (int index = 0; index < tabs; ++index) {
            ASSERT_TRUE(tapTab(shell, index)) << "tab " << index;
            for (const PushedScreen& screen : screensThatHideTheBar()) {
                SCOPED_TRACE(testing::Message() << "tab " << index << ", " << screen.kind);
                NavigationController* stack = selectedStack(shell);
                ASSERT_NE(stack, nullptr);
                std::unique_ptr<ViewController> pushed = screen.make();
                // Forced for every kind, so the bar must hide whichever screen is pushed.
                pushed->setHidesBottomBarWhenPushed(true);
                // Pushed without animation, so one processEvents is enough for the bar to hide.
                stack->pushViewController(std::move(pushed), false);
                processEvents();
                EXPECT_FALSE(shell.tabBar()->isVisible());

                ASSERT_TRUE(tapBack(*stack)) << "no way back";
                processEvents();
                EXPECT_TRUE(shell.tabBar()->isVisible());
                // The next tab, wrapping to 0 after the last, then back again: this proves the bar
                // takes taps and leaves this tab selected for the next kind.
                ASSERT_TRUE(tapTab(shell, (index + 1) % tabs)) << "the bar takes no taps";
                ASSERT_TRUE(tapTab(shell, index));
            }
        }
    }
};

TEST_F(TabBarWayBackTest, LoggedOut)
{
    // With no stored token the shell is built logged out.
    UserDefaults::standardUserDefaults().removeObjectForKey(LoginToken::key());
    auto* shell = setRoot(XYTabBarViewController::mainViewController());
    processEvents();
    walkEveryTab(*shell);
}

TEST_F(TabBarWayBackTest, LoggedIn)
{
    // Logs in against the sandbox and stores the token before the shell is built, so it starts
    // logged in.
    const QString token = logIn(QStringLiteral("13800138000"), QStringLiteral("123456"));
    ASSERT_FALSE(token.isEmpty());
    UserDefaults::standardUserDefaults().setObject(token, LoginToken::key());
    auto* shell = setRoot(XYTabBarViewController::mainViewController());
    processEvents();
    walkEveryTab(*shell);
}

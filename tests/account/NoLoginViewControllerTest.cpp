/*
 * Drives the logged-out "我的" page through the UI test harness and checks its views by object name.
 * Each test either sets the window size and roots a navigation controller on the page, or builds
 * the whole tab shell. The tests then run events or advance the clock before reading the result.
 * SetUp points the configuration's base URL at a scripted server and registers the account scenes
 * before any page is built. The tests cover layout per screen size, the push to the login screen,
 * which "我的" page each token shape gives, and how a login made from a web page replaces the tab's
 * root.
 */
#include "account/NoLoginViewController.h"

#include "account/AccountScenes.h"
#include "account/LoginViewController.h"
#include "account/MineViewController.h"
#include "app/XYTabBarViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/BarButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QLabel>
#include <optional>

class NoLoginViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Any request the page makes goes to the scripted server, not to a real host.
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        registerAccountScenes();
    }

    // The screen size is set before the page is built, so its layout is computed for that size.
    // processEvents lets pending layout work run before the caller reads any frame.
    NavigationController* open(QSize screen = Window::defaultScreenSize())
    {
        window().setScreenSize(screen);
        NavigationController* nav =
            setRoot(std::make_unique<NavigationController>(std::make_unique<NoLoginViewController>()));
        processEvents();
        return nav;
    }

    // nullopt removes any stored token. Every other value is stored as it is, including the empty
    // and blank strings that the tab test needs.
    static void storeToken(const std::optional<QString>& token)
    {
        if (token)
            LoginToken::store(*token);
        else
            LoginToken::remove();
    }

    // The server lives for the whole fixture, so its base URL stays valid for every open() in a
    // test.
    ScriptedServer server;
};

TEST_F(NoLoginViewControllerTest, ShowsThePictureTheHintAndTheLoginButtonInPlace)
{
    struct Case
    {
        QSize screen;
        int pictureTop;
    };
    // The picture's top is 80 on the 667 and 736 tall screens but 10 on the 480 one. Its x centres
    // a 220 wide frame, e.g. width 375 gives 375 / 2 - 110 = 77.
    for (const Case& c : {Case{{375, 667}, 80}, Case{{414, 736}, 80}, Case{{320, 480}, 10}}) {
        SCOPED_TRACE(c.screen.height());
        ViewController* page = open(c.screen)->topViewController();
        EXPECT_EQ(page->title(), QStringLiteral("我的"));
        auto* picture = page->view()->findChild<ImageView*>(QStringLiteral("notlogon"));
        ASSERT_NE(picture, nullptr);
        // pictureTop comes from the case, not from the screen height.
        const QRect pictureFrame(c.screen.width() / 2 - 110, c.pictureTop, 220, 220);
        EXPECT_EQ(picture->geometry(), pictureFrame);
        EXPECT_FALSE(picture->image().isNull());

        auto* hint = page->view()->findChild<QLabel*>(QStringLiteral("hint"));
        ASSERT_NE(hint, nullptr);
        // QRect::bottom() is top + height - 1, so a picture at top 80 ends at 299 and the hint
        // starts at 300, 10 to the right of the picture.
        EXPECT_EQ(hint->geometry(), QRect(pictureFrame.x() + 10, pictureFrame.bottom() + 1, 220, 70));
        EXPECT_EQ(hint->text(), QStringLiteral("登录后即可查看所有返利信息\n        一切尽在掌握之中"));
        EXPECT_EQ(hint->font().pixelSize(), 15);

        // The button is found by an object name that equals its title.
        auto* login = page->view()->findChild<Button*>(QStringLiteral("登录"));
        ASSERT_NE(login, nullptr);
        // The button keeps 15 on each side and sits 180 above the bottom edge; on 375x667 that is
        // QRect(15, 487, 345, 45).
        EXPECT_EQ(login->geometry(), QRect(15, c.screen.height() - 180, c.screen.width() - 30, 45));
        EXPECT_EQ(login->text(), QStringLiteral("登录"));
        EXPECT_EQ(login->font().pixelSize(), 13);
        EXPECT_EQ(login->cornerRadius(), 8);
        EXPECT_EQ(login->property("tag").toInt(), 1);
    }
}

TEST_F(NoLoginViewControllerTest, TheLoginButtonPushesTheLoginScreenWithTheBarsSetForIt)
{
    NavigationController* nav = open();
    // The bar is hidden first, so the last check shows that the push itself turns it back on.
    nav->setNavigationBarHidden(true);
    ASSERT_TRUE(tapButton(QStringLiteral("登录")));
    // Advancing the clock lets the push finish before the top controller is read.
    advance(1000);
    auto* login = qobject_cast<LoginViewController*>(nav->topViewController());
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->isFromWeb());
    EXPECT_TRUE(login->hidesBottomBarWhenPushed());
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

// Which "我的" page the user gets. The tab shell counts only a missing or empty token as logged
// out; the logged-out page gives way to the user centre only for a token that is not blank.
TEST_F(NoLoginViewControllerTest, TheMineTabChoiceForMissingEmptyBlankAndRealTokens)
{
    struct Case
    {
        std::optional<QString> token;
        bool shellShowsLoggedOutPage;
        bool loggedOutPageGivesWay;
    };
    // None and "" count as logged out for the shell. A blank " \t" is logged in for the shell, yet
    // the page does not give way for it. Only "tok" passes both.
    for (const Case& c :
         {Case{std::nullopt, true, false}, Case{QString(""), true, false},
          Case{QStringLiteral(" \t"), false, false}, Case{QStringLiteral("tok"), false, true}}) {
        SCOPED_TRACE(c.token.value_or(QStringLiteral("(none)")).toStdString());
        // The token is set before the shell is built, because the shell picks the tab's root as it
        // is built.
        storeToken(c.token);

        XYTabBarViewController* shell = setRoot(XYTabBarViewController::mainViewController());
        processEvents();
        // The "我的" tab is the shell's last one.
        auto* mineTab = qobject_cast<NavigationController*>(shell->viewControllers().last());
        ASSERT_NE(mineTab, nullptr);
        ViewController* mineRoot = mineTab->viewControllers().first();
        EXPECT_EQ(qobject_cast<NoLoginViewController*>(mineRoot) != nullptr, c.shellShowsLoggedOutPage);
        EXPECT_EQ(qobject_cast<MineViewController*>(mineRoot) != nullptr, !c.shellShowsLoggedOutPage);

        // Here the page alone decides; a size of 1 afterwards means the user centre replaced the
        // page rather than being pushed on it.
        NavigationController* nav = open();
        advance(1000);
        EXPECT_EQ(qobject_cast<MineViewController*>(nav->topViewController()) != nullptr,
                  c.loggedOutPageGivesWay);
        EXPECT_EQ(nav->viewControllers().size(), 1);
    }
}

// A login made from a web page leaves the logged-out page at the root of "我的". The user centre
// takes its place there: no back button leads to a page that would send the user straight back.
TEST_F(NoLoginViewControllerTest, ALoginFromAWebPageHandsTheTabToTheUserCentreWithNoWayBack)
{
    // The shell is built while logged out, so its "我的" root is the logged-out page. The token
    // stored afterwards stands for a login made elsewhere.
    LoginToken::remove();
    XYTabBarViewController* shell = setRoot(XYTabBarViewController::mainViewController());
    processEvents();
    LoginToken::store(QStringLiteral("web-tok"));

    const int mine = int(shell->viewControllers().size()) - 1;
    auto* mineTab = qobject_cast<NavigationController*>(shell->viewControllers().last());
    ASSERT_NE(mineTab, nullptr);
    // The second visit shows that the swap holds: no second user centre is pushed and the
    // logged-out page does not come back.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        shell->setSelectedIndex(mine);
        advance(1000);
        processEvents();
        ASSERT_EQ(mineTab->viewControllers().size(), 1);
        EXPECT_TRUE(qobject_cast<MineViewController*>(mineTab->topViewController()));
        EXPECT_FALSE(mineTab->navigationBar()->backButton()->isVisibleTo(mineTab->navigationBar()));
        // Leaving for the first tab makes the next pass a fresh visit.
        shell->setSelectedIndex(0);
        advance(1000);
    }
}

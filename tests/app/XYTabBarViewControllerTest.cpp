/*
 * Tests the tab shell from XYTabBarViewController::mainViewController. Tabs are wrapped in
 * navigation controllers and chosen from stored user defaults, and a custom XYTabBar replaces the
 * system bar's buttons. Selection happens on press, and the refresh-token notification rebuilds
 * the shell. A hidden is_app request goes to a ScriptedServer. SetUp registers scenes and points
 * baseUrl at the scripted server before any shell is built; by default that server answers is_app
 * with an empty HTML page. The helper tabTitles also asserts that the tab items' titles agree with
 * the custom bar's button titles.
 */
#include "app/XYTabBarViewController.h"

#include "account/AccountScenes.h"
#include "account/MineViewController.h"
#include "account/NoLoginViewController.h"
#include "app/XYTabBar.h"
#include "app/XYTabBarButton.h"
#include "catalogue/CatalogueScenes.h"
#include "catalogue/CategoryViewController.h"
#include "catalogue/HightRebatesViewController.h"
#include "catalogue/HomeViewController.h"
#include "catalogue/RebatesViewController.h"
#include "kit/XYNavigationController.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <optional>

namespace {
// The token is appended after this prefix, so startsWith matches requests for any token.
const QString kIsApp = QStringLiteral("act=api&ctrl=is_app&token=");

QStringList fiveTitles()
{
    return {QStringLiteral("首页"), QStringLiteral("超高返"), QStringLiteral("购物返利"),
            QStringLiteral("逛逛"), QStringLiteral("我的")};
}

// A nullopt removes the key, which is not the same as storing an empty string; several case tables
// rely on that difference.
void storeOrRemove(const QString& key, const std::optional<QString>& value)
{
    if (value)
        UserDefaults::standardUserDefaults().setObject(*value, key);
    else
        UserDefaults::standardUserDefaults().removeObjectForKey(key);
}

ViewController* rootOfTab(const XYTabBarViewController& shell, int index)
{
    // value() returns null for an index out of range, and the cast returns null for a tab that is
    // not a NavigationController; either case returns nullptr.
    auto* navigation = qobject_cast<NavigationController*>(shell.viewControllers().value(index));
    return navigation ? navigation->viewControllers().value(0) : nullptr;
}

QStringList buttonTitles(const XYTabBarViewController& shell)
{
    QStringList titles;
    for (const XYTabBarButton* button : shell.costomTabBar()->buttons())
        titles << button->text();
    return titles;
}

// The tabs as the shell made them; the titles of their items and of the custom bar must agree.
QStringList tabTitles(const XYTabBarViewController& shell)
{
    QStringList titles;
    for (ViewController* tab : shell.viewControllers())
        titles << tab->tabBarItem()->title();
    EXPECT_EQ(titles, buttonTitles(shell));
    return titles;
}

// The system bar's own buttons: none may be left once the shell is on screen.
qsizetype systemButtonCount(XYTabBarViewController& shell)
{
    // Only direct children of the system bar are counted. The custom bar's own buttons are its
    // children, not the system bar's, so they are left out.
    return shell.tabBar()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly).size();
}
} // namespace

class XYTabBarViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        registerCatalogueScenes();
        registerAccountScenes();
        // Each test gets this default reply; a test may replace it before showing the shell, as
        // the timeout test does.
        server.setReply(kIsApp, ScriptedServer::Reply::with("text/html; charset=utf-8", "<html></html>"));
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
    }

    // Built (its view loaded) but not shown.
    static std::unique_ptr<XYTabBarViewController> buildShell()
    {
        std::unique_ptr<XYTabBarViewController> shell = XYTabBarViewController::mainViewController();
        // Calling view() loads the shell, so its tabs and bar exist without it being put on
        // screen.
        shell->view();
        return shell;
    }

    XYTabBarViewController* showShell()
    {
        XYTabBarViewController* shell = setRoot(XYTabBarViewController::mainViewController());
        processEvents();
        return shell;
    }

    // Presses without lifting the finger.
    void press(QWidget* widget)
    {
        const QPoint centre = widget->mapTo(&window(), widget->rect().center());
        // The hit test makes a covered button fail loudly instead of receiving a synthetic press
        // it could never get from a real touch.
        QWidget* hit = window().childAt(centre);
        ASSERT_EQ(hit, widget) << "the button is covered";
        // No release is sent, so any selection seen afterwards must have happened on press.
        QTest::mousePress(hit, Qt::LeftButton, {}, hit->rect().center());
        processEvents();
    }

    ScriptedServer server;
};

TEST_F(XYTabBarViewControllerTest, FiveTabsEachInItsOwnNavigationController)
{
    std::unique_ptr<XYTabBarViewController> shell = buildShell();
    EXPECT_EQ(tabTitles(*shell), fiveTitles());

    const QStringList images{"nav_home", "nav_high", "nav_shopping", "nav_stroll", "nav_me"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ViewController* tab = shell->viewControllers().at(i);
        EXPECT_NE(qobject_cast<XYNavigationController*>(tab), nullptr);
        EXPECT_EQ(tab->tabBarItem()->imageName(), images.at(i));
        // The selected image is the plain name with '1' appended, e.g. nav_home1.
        EXPECT_EQ(tab->tabBarItem()->selectedImageName(), images.at(i) + QLatin1Char('1'));
        // Each button holds the same item object as its tab, not a copy of its data.
        EXPECT_EQ(shell->costomTabBar()->buttons().at(i)->item(), tab->tabBarItem());
    }
    EXPECT_NE(qobject_cast<HomeViewController*>(rootOfTab(*shell, 0)), nullptr);
    EXPECT_NE(qobject_cast<HightRebatesViewController*>(rootOfTab(*shell, 1)), nullptr);
    EXPECT_NE(qobject_cast<RebatesViewController*>(rootOfTab(*shell, 2)), nullptr);
    EXPECT_NE(qobject_cast<CategoryViewController*>(rootOfTab(*shell, 3)), nullptr);
}

TEST_F(XYTabBarViewControllerTest, ReducedInterfaceDropsTheShoppingRebateTab)
{
    const QString running = ServerSettings::runningVersion();
    const QStringList four{QStringLiteral("首页"), QStringLiteral("超高返"), QStringLiteral("逛逛"),
                           QStringLiteral("我的")};
    struct Case
    {
        const char* name;
        std::optional<QString> extendreg;
        std::optional<QString> checkVersion;
        QStringList titles;
    };
    // Four tabs appear only when extendreg is stored (even as an empty string) and checkVersion
    // equals the running version. If either is missing or the version differs, all five tabs
    // appear.
    const Case cases[] = {
        {"extendreg stored, version matches", QStringLiteral("1"), running, four},
        {"extendreg stored empty, version matches", QStringLiteral(""), running, four},
        {"extendreg missing", std::nullopt, running, fiveTitles()},
        {"checkVersion missing", QStringLiteral("1"), std::nullopt, fiveTitles()},
        {"checkVersion of another version", QStringLiteral("1"), QStringLiteral("0.9.0"), fiveTitles()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeOrRemove(ServerSettings::kExtendreg, c.extendreg);
        storeOrRemove(ServerSettings::kCheckVersion, c.checkVersion);
        EXPECT_EQ(tabTitles(*buildShell()), c.titles);
    }
}

TEST_F(XYTabBarViewControllerTest, MineTabIsTheLoggedOutPageOnlyForAMissingOrEmptyToken)
{
    struct Case
    {
        const char* name;
        std::optional<QString> token;
        bool loggedOutPage;
    };
    // Only a missing or empty token counts as logged out; "  " is not trimmed, so it counts as a
    // token.
    const Case cases[] = {
        {"missing", std::nullopt, true},
        {"empty", QStringLiteral(""), true},
        {"blanks", QStringLiteral("  "), false},
        {"token", QStringLiteral("5f1c0a"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeOrRemove(LoginToken::key(), c.token);
        std::unique_ptr<XYTabBarViewController> shell = buildShell();
        ViewController* mine = rootOfTab(*shell, 4);
        EXPECT_EQ(qobject_cast<NoLoginViewController*>(mine) != nullptr, c.loggedOutPage);
        EXPECT_EQ(qobject_cast<MineViewController*>(mine) != nullptr, !c.loggedOutPage);
    }
}

TEST_F(XYTabBarViewControllerTest, OnScreenOnlyTheCustomBarShowsWithItsFirstButtonSelected)
{
    XYTabBarViewController* shell = showShell();
    const QList<XYTabBarButton*> buttons = shell->costomTabBar()->buttons();
    ASSERT_EQ(buttons.size(), 5);
    EXPECT_EQ(shell->costomTabBar()->selectedButton(), buttons.first());
    EXPECT_TRUE(buttons.first()->isSelected());
    EXPECT_EQ(shell->selectedIndex(), 0);
    EXPECT_EQ(systemButtonCount(*shell), 0);
    EXPECT_EQ(shell->costomTabBar()->parentWidget(), shell->tabBar());
    // The custom bar is a child of the system bar and covers its whole rect.
    EXPECT_EQ(shell->costomTabBar()->geometry(), shell->tabBar()->rect());
}

TEST_F(XYTabBarViewControllerTest, PressingAButtonSwitchesTheTabAsTheFingerGoesDown)
{
    XYTabBarViewController* shell = showShell();
    const QList<XYTabBarButton*> buttons = shell->costomTabBar()->buttons();

    press(buttons.at(3));
    EXPECT_EQ(shell->selectedIndex(), 3);
    EXPECT_TRUE(buttons.at(3)->isSelected());
    EXPECT_FALSE(buttons.at(0)->isSelected());
    EXPECT_EQ(shell->costomTabBar()->selectedButton(), buttons.at(3));
    EXPECT_TRUE(shows(QStringLiteral("逛逛")));
    EXPECT_TRUE(logContains(QStringLiteral("didselectedButtonFrom 0 to 3")));
    QTest::mouseRelease(buttons.at(3), Qt::LeftButton, {}, buttons.at(3)->rect().center());

    // Pressing the already selected button still logs a 3-to-3 change and leaves tab 3 selected.
    press(buttons.at(3));
    EXPECT_EQ(shell->selectedIndex(), 3);
    EXPECT_TRUE(buttons.at(3)->isSelected());
    EXPECT_TRUE(logContains(QStringLiteral("didselectedButtonFrom 3 to 3")));
}

TEST_F(XYTabBarViewControllerTest, ButtonsShareTheBarInEqualWidthsTaggedByIndex)
{
    XYTabBarViewController* shell = showShell();
    ASSERT_EQ(window().width(), 375);
    const QList<XYTabBarButton*> buttons = shell->costomTabBar()->buttons();
    ASSERT_EQ(buttons.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The 375 width is split five ways, so button i spans x = 75 * i with width 75.
        EXPECT_EQ(buttons.at(i)->geometry(), QRect(75 * i, 0, 75, TabBar::kHeight));
        EXPECT_EQ(buttons.at(i)->tag(), i);
    }
    // In each button the icon takes the top 29 px and the title the 20 px below.
    EXPECT_EQ(buttons.first()->imageRect(), QRect(0, 0, 75, 29));
    EXPECT_EQ(buttons.first()->titleRect(), QRect(0, 29, 75, 20));
}

TEST_F(XYTabBarViewControllerTest, RefreshTokenReplacesTheBarAndTheTabs)
{
    XYTabBarViewController* shell = showShell();
    // The QPointer turns null once the old bar is deleted, which shows the bar was replaced rather
    // than reused.
    const QPointer<XYTabBar> oldBar = shell->costomTabBar();
    // Tab 2 is selected first so the test can see the rebuild reset the selection to 0.
    shell->costomTabBar()->buttons().at(2)->click();
    ASSERT_EQ(shell->selectedIndex(), 2);

    // A token plus extendreg plus a matching version means the rebuilt shell should have four tabs
    // and a logged-in Mine page.
    LoginToken::store(QStringLiteral("5f1c0a"));
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("1"), ServerSettings::kExtendreg);
    UserDefaults::standardUserDefaults().setObject(ServerSettings::runningVersion(),
                                                   ServerSettings::kCheckVersion);
    NotificationCenter::defaultCenter().postNotificationName(
        XYTabBarViewController::refreshTokenNotification());
    processEvents();

    EXPECT_TRUE(oldBar.isNull());
    EXPECT_EQ(tabTitles(*shell), (QStringList{QStringLiteral("首页"), QStringLiteral("超高返"),
                                              QStringLiteral("逛逛"), QStringLiteral("我的")}));
    EXPECT_EQ(systemButtonCount(*shell), 0);
    EXPECT_EQ(shell->selectedIndex(), 0);
    EXPECT_TRUE(shell->costomTabBar()->buttons().first()->isSelected());

    // In the four-tab layout, index 3 is the Mine tab.
    press(shell->costomTabBar()->buttons().at(3));
    EXPECT_NE(qobject_cast<MineViewController*>(rootOfTab(*shell, shell->selectedIndex())), nullptr)
        << "the new bar reaches the new tabs";
}

TEST_F(XYTabBarViewControllerTest, AGoneShellNoLongerHearsRefreshToken)
{
    showShell();
    ASSERT_EQ(
        NotificationCenter::defaultCenter().observerCount(XYTabBarViewController::refreshTokenNotification()),
        1);
    // Replacing the root removes the shell's observer. The post afterwards checks that nothing is
    // still delivered to the replaced shell.
    setRoot(std::make_unique<ViewController>());
    processEvents();
    EXPECT_EQ(
        NotificationCenter::defaultCenter().observerCount(XYTabBarViewController::refreshTokenNotification()),
        0);
    NotificationCenter::defaultCenter().postNotificationName(
        XYTabBarViewController::refreshTokenNotification());
}

TEST_F(XYTabBarViewControllerTest, OpensTheHiddenIsAppPageWithTheStoredToken)
{
    for (const QString& token : {QString(), QStringLiteral("5f1c0a")}) {
        SCOPED_TRACE(token.toStdString());
        // A null QString stands for no stored token; the request then ends with an empty token.
        storeOrRemove(LoginToken::key(), token.isNull() ? std::nullopt : std::optional<QString>(token));
        const int before = server.requestCount();
        showShell();

        // The home tab sends its own requests meanwhile.
        const auto isAppRequest = [&]() -> std::optional<ScriptedServer::Request> {
            // mid(before) skips requests left over from the previous loop pass.
            for (const ScriptedServer::Request& request : server.requests().mid(before)) {
                if (request.requestString.startsWith(kIsApp))
                    return request;
            }
            return std::nullopt;
        };
        ASSERT_TRUE(waitFor([&] { return isAppRequest().has_value(); }));
        EXPECT_EQ(isAppRequest()->requestString, kIsApp + token);
        EXPECT_EQ(isAppRequest()->method, "GET");
        EXPECT_FALSE(anyWebView()) << "no web engine for a page nobody sees";
    }
}

TEST_F(XYTabBarViewControllerTest, TheIsAppPageGivesUpAfterSixtySeconds)
{
    // With a reply that never comes, only the timeout can end the is_app request.
    server.setReply(kIsApp, ScriptedServer::Reply::never());
    showShell();
    ASSERT_TRUE(waitFor([&] {
        return std::any_of(
            server.requests().cbegin(), server.requests().cend(),
            [](const ScriptedServer::Request& request) { return request.requestString.startsWith(kIsApp); });
    }));

    const QString timedOut = QStringLiteral("session page not reached: 请求超时。");
    // The boundary is exact: at 59999 ms nothing is logged, and one more millisecond reaches 60000
    // and logs the timeout.
    advance(59999);
    EXPECT_FALSE(logContains(timedOut));
    advance(1);
    EXPECT_TRUE(logContains(timedOut));
}

namespace {
bool isPink(QColor c)
{
    return c.red() > 200 && c.green() < 140 && c.blue() > 80 && c.blue() < 180;
}

bool isDark(QColor c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

// The loops include bottom() and right(), so a 75x20 rect checks all 1500 pixels.
int countPixels(const QImage& image, const QRect& area, bool (*test)(QColor))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}
} // namespace

// Keeps the picture in the temporary folder for a person to look at.
TEST_F(XYTabBarViewControllerTest, DrawsTheHomeTabsPinkBarOverTheTabsWithAPinkSelection)
{
    showShell();
    const QImage shot = window().grabScreenshot();
    shot.save(QDir::temp().filePath(QStringLiteral("xytabbar-shell.png")));
    ASSERT_EQ(shot.size(), QSize(375, 667));

    EXPECT_TRUE(isPink(shot.pixelColor(3, 50))) << "the home tab's navigation bar";

    // The tab bar sits on the bottom of the 667-high window.
    const int barTop = 667 - TabBar::kHeight;
    EXPECT_EQ(shot.pixelColor(2, barTop + 2), QColor(Qt::white)) << "tab bar background";
    const QRect firstTitle(0, barTop + 29, 75, 20);
    // Only the selected first title may be pink, and it must have no dark pixels.
    EXPECT_GT(countPixels(shot, firstTitle, isPink), 10) << "selected title";
    EXPECT_EQ(countPixels(shot, firstTitle, isDark), 0);
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QRect title(75 * i, barTop + 29, 75, 20);
        EXPECT_GT(countPixels(shot, title, isDark), 10);
        EXPECT_EQ(countPixels(shot, title, isPink), 0);
        const QRect icon(75 * i, barTop, 75, 29);
        // If fewer than all 75 * 29 = 2175 icon-area pixels are white, something was drawn there.
        EXPECT_LT(countPixels(shot, icon, [](QColor c) { return c == QColor(Qt::white); }), 75 * 29)
            << "an icon is drawn";
    }
}

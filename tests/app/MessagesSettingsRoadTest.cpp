/*
 * Drives the account screens end to end against a sandbox server. A signed-in demo user with a
 * recorded order opens the message centre, sends feedback from settings, clears the image cache
 * and logs out. The fixture registers every scene and builds an AppDelegate on the test window.
 * Helpers post signed requests and block until an answer arrives, select the last tab of the tab
 * shell, and count logo downloads in the sandbox request log. The single test runs the steps in
 * order, each relying on the screen the previous step left on top.
 */
#include "account/FeedBackViewController.h"
#include "account/MessageCell.h"
#include "account/MineViewController.h"
#include "account/MsgCenterViewController.h"
#include "account/NoLoginViewController.h"
#include "account/SettingCell.h"
#include "account/SettingViewController.h"
#include "app/AppDelegate.h"
#include "app/XYTabBarViewController.h"
#include "kit/RootSwitcher.h"
#include "platform/net/ImageCache.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"
#include "support/SandboxUiTest.h"

#include <QLabel>
#include <QPlainTextEdit>

// The demo user of a real sandbox reads the centre's newest notice and message, sends a feedback,
// clears the cache and logs out, through the app's own screens.
class MessagesSettingsRoadTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        registerEveryScene();
        // The delegate is created only after every scene is registered, and TearDown destroys it
        // before the base fixture's own teardown runs.
        delegate = std::make_unique<AppDelegate>(&window());
    }

    void TearDown() override
    {
        delegate.reset();
        SandboxUiTest::TearDown();
    }

    // Signs in as the demo user and records an order for them, as the buy page would.
    void logInAndRecordAnOrder()
    {
        // The password is sent as its MD5, and the token at data.token in the reply is stored, so
        // later requests and the isLoggedIn check see a signed-in user.
        post(QStringLiteral("act=api&ctrl=login"),
             {{QStringLiteral("username"), QStringLiteral("13800138000")},
              {QStringLiteral("pwd"), Times::md5(QStringLiteral("123456"))}},
             [](const JsonValue& reply) {
                 LoginToken::store(reply[QStringLiteral("data")][QStringLiteral("token")].text());
             });
        ASSERT_TRUE(LoginToken::isLoggedIn());
        // The reply to the order record is not needed; post still waits for the server's answer,
        // so the order exists before the message centre loads.
        post(QStringLiteral("mod=appapi&act=tborder&ctrl=record"),
             {{QStringLiteral("oid"), QStringLiteral("(    8800001)")},
              {QStringLiteral("token"), LoginToken::read()}},
             {});
    }

    // Signs the fields with Times::signedFields, then waits until the success or failure callback
    // sets answered. A failure also counts as answered, so only a timeout fails the assertion;
    // then is optional and runs only on success.
    void post(const QString& request, const QVariantMap& fields, std::function<void(const JsonValue&)> then)
    {
        bool answered = false;
        XYNetworkAPI::sharedManager().postResultWithParameter(
            Times::signedFields(fields), request,
            [&](const JsonValue& reply) {
                if (then)
                    then(reply);
                answered = true;
            },
            [&](const QString&) { answered = true; });
        ASSERT_TRUE(waitFor([&] { return answered; }));
    }

    // The "我的" tab of the root's tab shell, selected, and what its stack shows on top.
    ViewController* mineTab()
    {
        auto* shell = qobject_cast<XYTabBarViewController*>(window().rootViewController());
        if (!shell)
            return nullptr;
        // The last tab is taken as the 我的 tab; events are processed after selecting it so its
        // stack shows its top screen before it is read.
        shell->setSelectedIndex(shell->viewControllers().size() - 1);
        processEvents();
        auto* stack = qobject_cast<NavigationController*>(shell->selectedViewController());
        return stack ? stack->topViewController() : nullptr;
    }

    NavigationController* mineStack()
    {
        auto* shell = qobject_cast<XYTabBarViewController*>(window().rootViewController());
        return shell ? qobject_cast<NavigationController*>(shell->selectedViewController()) : nullptr;
    }

    int pictureDownloads()
    {
        // Counts the logged requests for the logo path, so the number grows with real downloads
        // and not with cache hits.
        return static_cast<int>(sandbox_.requestLog().filter(QStringLiteral("/img/logo.png")).size());
    }

    bool loadPicture()
    {
        bool loaded = false;
        // The local context object scopes the callback to this call, and loaded becomes true only
        // for a non-null image.
        QObject context;
        ImageCache::shared().loadImage(
            QUrl(sandbox_.origin() + QStringLiteral("/img/logo.png")), &context,
            [&](const QPixmap& image, ImageCache::Source) { loaded = !image.isNull(); });
        return waitFor([&] { return loaded; });
    }

    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(MessagesSettingsRoadTest, TheCentreFeedbackCacheAndLogoutAgainstTheSandbox)
{
    logInAndRecordAnOrder();
    // With the token stored, the 我的 tab must show MineViewController; NoLoginViewController is the
    // logged-out screen checked at the end.
    RootSwitcher::showMainInterface();
    ASSERT_TRUE(qobject_cast<MineViewController*>(mineTab()));

    ASSERT_TRUE(tapButton(QStringLiteral("megBtn")));
    processEvents();
    auto* centre = qobject_cast<MsgCenterViewController*>(mineStack()->topViewController());
    ASSERT_NE(centre, nullptr);
    // Both date labels being visible means both lists have loaded: row 0 shows the newest system
    // notice and row 1 the newest personal message.
    ASSERT_TRUE(waitFor(
        [&] { return centre->cellAt(0)->date()->isVisible() && centre->cellAt(1)->date()->isVisible(); }));
    EXPECT_EQ(centre->cellAt(0)->messageLbl()->text(), centre->SysMsgdataArray().first().msg);
    EXPECT_TRUE(centre->cellAt(1)->messageLbl()->text().contains(QStringLiteral("8800001")))
        << "the newest message is the order's";
    EXPECT_EQ(centre->cellAt(1)->date()->text(), centre->MyMsgdataArray().first().time);

    // Returns to the 我的 root without animation so the settings button can be tapped.
    mineStack()->popToRootViewController(false);
    processEvents();
    ASSERT_TRUE(tapButton(QStringLiteral("settingBtn")));
    processEvents();
    auto* settings = qobject_cast<SettingViewController*>(mineStack()->topViewController());
    ASSERT_NE(settings, nullptr);

    // The cell at (1, 0) opens feedback, and the one at (0, 0) clears the cache, as the casts and
    // checks below show.
    ASSERT_TRUE(tap(settings->cellAt(1, 0)));
    processEvents();
    auto* feedback = qobject_cast<FeedBackViewController*>(mineStack()->topViewController());
    ASSERT_NE(feedback, nullptr);
    feedback->feedbackTV()->setPlainText(QStringLiteral("希望多一些京东商品"));
    ASSERT_TRUE(tapButton(QStringLiteral("确定")));
    // The sandbox logs feedback together with the user name, so this proves the text reached the
    // server under the signed-in account.
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("feedback from 13800138000: 希望多一些京东商品")));
    ASSERT_TRUE(waitFor([&] { return mineStack()->topViewController() == settings; }));

    // Loading the logo first puts it in the cache, so the download count taken next is the
    // baseline before clearing.
    ASSERT_TRUE(loadPicture());
    const int downloads = pictureDownloads();
    ASSERT_GE(downloads, 1);
    ASSERT_TRUE(tap(settings->cellAt(0, 0)));
    // Each poll advances the test clock by a second so the progress HUD can reach its cleared
    // text.
    ASSERT_TRUE(waitFor([&] {
        advance(1000);
        return Hud::progress().text() == SettingViewController::kClearedText;
    }));
    ASSERT_TRUE(loadPicture());
    // After clearing, the same load must download the logo again, exactly once more.
    EXPECT_TRUE(waitFor([&] { return pictureDownloads() == downloads + 1; }));

    ViewController* loggedIn = window().rootViewController();
    ASSERT_TRUE(tapButton(QStringLiteral("退出登录")));
    // Logging out replaces the root controller, so a new root shows the logout has finished.
    ASSERT_TRUE(waitFor([&] { return window().rootViewController() != loggedIn; }));
    EXPECT_TRUE(qobject_cast<NoLoginViewController*>(mineTab()));
    EXPECT_FALSE(LoginToken::isLoggedIn());
}

/*
 * Checks that registerAccountScenes makes the account screens reachable by storyboard and scene
 * name. It also checks that the kit's invitation share, when the promotion id is missing, loads
 * the profile through the account side from a scripted server. Before each test, the loader
 * fixture points the base address at the server, registers the scenes and stores a login token. It
 * counts profile requests by request string, which proves exactly one is sent per share.
 */
#include "account/AccountScenes.h"

#include "account/BlindAliPayViewController.h"
#include "account/MineViewController.h"
#include "account/NoLoginViewController.h"
#include "account/ProfileCache.h"
#include "account/ProfileRequest.h"
#include "account/ProfileViewController.h"
#include "kit/InvitationShare.h"
#include "kit/SharedScenes.h"
#include "platform/foundation/Configuration.h"
#include "platform/sdk/SharePanel.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/ViewController.h"
#include "service/LoginToken.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

class AccountScenesTest : public AppTest
{
};

TEST_F(AccountScenesTest, MineSceneIsTheLoggedInTabAndBothMineScreensCarryItsTitle)
{
    registerAccountScenes();
    // Storyboard lookup needs registerAccountScenes first, which every test here calls.
    std::unique_ptr<ViewController> mine =
        Storyboard::instantiate(AccountScenes::kMineStoryboard, AccountScenes::kMineScene);
    ASSERT_NE(qobject_cast<MineViewController*>(mine.get()), nullptr);
    EXPECT_EQ(mine->title(), QStringLiteral("我的"));
    // The logged-out screen carries the same title without any storyboard.
    EXPECT_EQ(NoLoginViewController().title(), QStringLiteral("我的"));
}

// The distribution screens open these by name, as they cannot depend on the account screens.
TEST_F(AccountScenesTest, TheProfileAndTheAlipayBindingOpenByTheirSharedNames)
{
    registerAccountScenes();
    const auto profile = Storyboard::instantiate(SharedScenes::kCodeStoryboard, SharedScenes::kProfileScene);
    EXPECT_NE(qobject_cast<ProfileViewController*>(profile.get()), nullptr);
    const auto alipay =
        Storyboard::instantiate(SharedScenes::kCodeStoryboard, SharedScenes::kAlipayBindingScene);
    EXPECT_NE(qobject_cast<BlindAliPayViewController*>(alipay.get()), nullptr);
}

// The kit's invitation share loads a missing promotion id through the account: the profile the service
// sends is cached as "我的" caches it, and shared.
class AccountProfileLoaderTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Points the app's base address at the scripted server so the profile request reaches it.
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        registerAccountScenes();
        screen = setRoot(std::make_unique<ViewController>());
        // A stored token before the screen settles, as a logged-in user has.
        LoginToken::store(QStringLiteral("tok-1"));
        processEvents();
    }

    void TearDown() override
    {
        // Clears the kit's profile loader so it does not carry over into other tests.
        InvitationShare::setProfileLoader({});
        UiTest::TearDown();
    }

    // Counts the recorded requests with the profile request string; tests compare the count before
    // and after a share.
    int profilesAsked() const
    {
        return static_cast<int>(
            std::count_if(server.requests().cbegin(), server.requests().cend(), [](const auto& request) {
                return request.requestString == ProfileRequest::requestString();
            }));
    }

    ScriptedServer server;
    ViewController* screen = nullptr;
};

TEST_F(AccountProfileLoaderTest, TheInvitationShareCachesTheServicesProfileBeforeSharing)
{
    struct Case
    {
        const char* what;
        const char* profile;   // the reply's "data"
        const char* sharedTid; // nullptr: no panel
    };
    // One profile carries a tid, the other a null tid; the null one must end in the info HUD
    // instead of a share panel.
    const Case cases[] = {{"with an id", R"({"nickname":"小红","tid":"100002"})", "100002"},
                          {"without", R"({"nickname":"小红","tid":null})", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the cache makes the promotion id missing, so the share has to ask the service.
        ProfileCache::clear();
        server.setReply(ProfileRequest::requestString(),
                        ScriptedServer::Reply::json(QByteArray(R"({"success":1,"data":)") + c.profile + "}"));
        const int before = profilesAsked();

        InvitationShare::present(screen, QStringLiteral("一起省钱"));
        // Either outcome ends the wait: a visible share panel or the info HUD.
        ASSERT_TRUE(waitFor([] {
            return !SharePanel::visiblePanels().isEmpty() || Hud::progress().kind() == Hud::Kind::Info;
        }));

        EXPECT_EQ(profilesAsked() - before, 1);
        EXPECT_EQ(ProfileCache::value(ProfileCache::kNickname), QStringLiteral("小红"));
        // With no id, the cached value compares equal to an empty QString.
        EXPECT_EQ(ProfileCache::value(ProfileCache::kTid),
                  c.sharedTid ? QString::fromUtf8(c.sharedTid) : QString());
        ASSERT_EQ(SharePanel::visiblePanels().size(), c.sharedTid ? 1 : 0);
        if (!c.sharedTid) {
            EXPECT_EQ(Hud::progress().text(), InvitationShare::kNoPromotionIdText);
            Hud::progress().dismiss();
            continue;
        }
        // The shared link carries the cached id as its last query item.
        EXPECT_TRUE(ShareSdk::shared().weChat().url.endsWith(QStringLiteral("&tid=") + c.sharedTid));
        // Cancelling the panel leaves none visible, so the next case's wait is not satisfied
        // early.
        SharePanel::visiblePanels().first()->cancel();
        processEvents();
    }
}

/*
 * Checks where InvitationShare::present gets the promotion id it puts in the share link. It is
 * read from the cache, or loaded with a profile request when missing or blank. When there is no
 * login or no id at the service, a progress HUD text is shown instead. The fixture points
 * Configuration at a scripted server and roots a bare ViewController to present from.
 * profilesAsked counts profile requests so each case measures only its own.
 */
#include "account/InvitationShare.h"

#include "account/ProfileCache.h"
#include "account/ProfileRequest.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/SharePanel.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ViewController.h"
#include "service/LoginToken.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

namespace {
using Reply = ScriptedServer::Reply;

// The cached tid is written here under ProfileCache::kTid.
UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}
} // namespace

class InvitationShareTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        screen = setRoot(std::make_unique<ViewController>());
        processEvents();
    }

    // Counts profile requests over the server's whole log, which spans every case of a test.
    int profilesAsked() const
    {
        int count = 0;
        for (const ScriptedServer::Request& request : server.requests())
            count += request.requestString == ProfileRequest::requestString() ? 1 : 0;
        return count;
    }

    ScriptedServer server;
    ViewController* screen = nullptr;
};

// The link needs the promotion id: cached, the panel shows at once; missing, the profile is loaded and
// cached first, and the tap ends in the panel or in a text that says why there is none.
TEST_F(InvitationShareTest, AMissingPromotionIdIsLoadedWithTheProfileOrSaidToBeMissing)
{
    struct Case
    {
        const char* what;
        const char* token;
        const char* cachedTid;
        const char* profile; // the reply's "data"
        int asked;
        const char* sharedTid; // nullptr: no panel
        QString text;          // the progress HUD's text after the tap
    };
    // A blank cached tid is loaded like a missing one, a null tid at the service gives the no-id
    // text, and an empty token sends nothing and gives the login-first text.
    const Case cases[] = {
        {"cached", "tok-1", "100001", nullptr, 0, "100001", {}},
        {"loaded", "tok-1", nullptr, R"({"nickname":"小红","tid":"100002"})", 1, "100002", {}},
        {"loaded blank", "tok-1", "", R"({"nickname":"小红","tid":"100003"})", 1, "100003", {}},
        {"none at the service", "tok-1", nullptr, R"({"nickname":"小红","tid":null})", 1, nullptr,
         InvitationShare::kNoPromotionIdText},
        {"logged out", "", nullptr, nullptr, 0, nullptr, InvitationShare::kLoginFirstText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoginToken::store(QString::fromUtf8(c.token));
        // Starts each case with nothing cached, so only cachedTid decides what is.
        ProfileCache::clear();
        if (c.cachedTid)
            defaults().setObject(QString::fromUtf8(c.cachedTid), ProfileCache::kTid);
        if (c.profile)
            server.setReply(ProfileRequest::requestString(),
                            Reply::json(QByteArray(R"({"success":1,"data":)") + c.profile + "}"));
        const int before = profilesAsked();

        InvitationShare::present(screen, QStringLiteral("一起省钱"));
        // Two waits, first for a panel or a profile request, then for a panel or an Info HUD;
        // their results are ignored and the checks below decide.
        waitFor([&] { return !SharePanel::visiblePanels().isEmpty() || profilesAsked() > before; }, 2000);
        waitFor(
            [] {
                return !SharePanel::visiblePanels().isEmpty() || Hud::progress().kind() == Hud::Kind::Info;
            },
            2000);

        EXPECT_EQ(profilesAsked() - before, c.asked);
        EXPECT_EQ(Hud::progress().text(), c.text);
        // An assertion, so that a missing panel never reaches first().
        ASSERT_EQ(SharePanel::visiblePanels().size(), c.sharedTid ? 1 : 0);
        if (!c.sharedTid) {
            Hud::progress().dismiss();
            continue;
        }
        SharePanel* panel = SharePanel::visiblePanels().first();
        EXPECT_EQ(panel->platforms(),
                  (QStringList{QStringLiteral("sina"), QStringLiteral("qzone"), QStringLiteral("wxsession"),
                               QStringLiteral("wxtimeline")}));
        // The tid ends the link's query, so the id shared is the cached or loaded one.
        EXPECT_TRUE(ShareSdk::shared().weChat().url.endsWith(QStringLiteral("&tid=") + c.sharedTid));
        EXPECT_EQ(ProfileCache::value(ProfileCache::kTid), QString::fromUtf8(c.sharedTid))
            << "cached for later";
        // Cancelled so the next case starts with no panel visible.
        panel->cancel();
        processEvents();
    }
}

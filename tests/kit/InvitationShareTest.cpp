#include "kit/InvitationShare.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/SharePanel.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ViewController.h"
#include "service/LoginToken.h"
#include "support/UiTest.h"

namespace {
const QString kTid = QStringLiteral("tid");

UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}
} // namespace

// The share over a plain screen, with a profile loader that caches the promotion id the test gives
// it, as the account's loader caches the service's.
class InvitationShareTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        screen = setRoot(std::make_unique<ViewController>());
        InvitationShare::setProfileLoader([this](const QObject*, std::function<void()> loaded) {
            ++loads;
            if (loadedTid.isNull())
                defaults().removeObjectForKey(kTid);
            else
                defaults().setObject(loadedTid, kTid);
            loaded();
        });
        processEvents();
    }

    void TearDown() override
    {
        InvitationShare::setProfileLoader({});
        UiTest::TearDown();
    }

    ViewController* screen = nullptr;
    QString loadedTid;
    int loads = 0;
};

// The link needs the promotion id: cached, the panel shows at once; missing, the profile is loaded
// first, and the tap ends in the panel or in a text that says why there is none.
TEST_F(InvitationShareTest, AMissingPromotionIdIsLoadedWithTheProfileOrSaidToBeMissing)
{
    struct Case
    {
        const char* what;
        const char* token;
        const char* cachedTid;
        const char* loadedTid; // nullptr: the profile has none
        int loads;
        const char* sharedTid; // nullptr: no panel
        QString text;          // the progress HUD's text after the tap
    };
    const Case cases[] = {
        {"cached", "tok-1", "100001", nullptr, 0, "100001", {}},
        {"loaded", "tok-1", nullptr, "100002", 1, "100002", {}},
        {"loaded blank", "tok-1", "", "100003", 1, "100003", {}},
        {"none in the profile", "tok-1", nullptr, nullptr, 1, nullptr, InvitationShare::kNoPromotionIdText},
        {"logged out", "", nullptr, "100004", 0, nullptr, InvitationShare::kLoginFirstText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoginToken::store(QString::fromUtf8(c.token));
        defaults().removeObjectForKey(kTid);
        if (c.cachedTid)
            defaults().setObject(QString::fromUtf8(c.cachedTid), kTid);
        loadedTid = c.loadedTid ? QString::fromUtf8(c.loadedTid) : QString();
        loads = 0;

        InvitationShare::present(screen, QStringLiteral("一起省钱"));
        processEvents();

        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(Hud::progress().text(), c.text);
        ASSERT_EQ(SharePanel::visiblePanels().size(), c.sharedTid ? 1 : 0);
        if (!c.sharedTid) {
            Hud::progress().dismiss();
            continue;
        }
        SharePanel* panel = SharePanel::visiblePanels().first();
        EXPECT_EQ(panel->platforms(),
                  (QStringList{QStringLiteral("sina"), QStringLiteral("qzone"), QStringLiteral("wxsession"),
                               QStringLiteral("wxtimeline")}));
        EXPECT_TRUE(ShareSdk::shared().weChat().url.endsWith(QStringLiteral("&tid=") + c.sharedTid));
        panel->cancel();
        processEvents();
    }
}

TEST_F(InvitationShareTest, WithoutALoaderAMissingPromotionIdIsSaidToBeMissing)
{
    InvitationShare::setProfileLoader({});
    LoginToken::store(QStringLiteral("tok-1"));
    defaults().removeObjectForKey(kTid);
    InvitationShare::present(screen, QStringLiteral("一起省钱"));
    processEvents();
    EXPECT_EQ(Hud::progress().text(), InvitationShare::kNoPromotionIdText);
    EXPECT_TRUE(SharePanel::visiblePanels().isEmpty());
    EXPECT_TRUE(logContains(QStringLiteral("no profile loader")));
}

/*
 * Tests ShareComposer against a ScriptedServer whose base URL is written into Configuration. fetch
 * scripts the getShareInfo reply, starts fetchShareInfo and waits for the request and its
 * handling. The tests check the word and image cached in UserDefaults, the fallback share text,
 * how values are encoded into the invitation link, and what present hands to the share panel and
 * ShareSdk.
 */
#include "kit/ShareComposer.h"

#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/SharePanel.h"
#include "platform/sdk/ShareSdk.h"
#include "platform/ui/ViewController.h"
#include "service/ServiceConfig.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QUrl>
#include <QUrlQuery>

namespace {
// The query the scripted server matches for the share info request.
const QString kShareInfo = QStringLiteral("act=api&ctrl=getShareInfo");

UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}
} // namespace

class ShareComposerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        screen = setRoot(std::make_unique<ViewController>());
        processEvents();
    }

    // The waits run while `context` is still alive, since it is destroyed on return.
    void fetch(const QByteArray& reply)
    {
        server.setReply(kShareInfo, ScriptedServer::Reply::json(reply));
        const qsizetype before = server.requests().size();
        QObject context;
        ShareComposer::fetchShareInfo(&context);
        ASSERT_TRUE(waitFor([&] { return server.requests().size() > before; }));
        // The condition never holds, so this simply waits the full 100 to let the reply be handled
        // before checking the cache.
        waitFor([] { return false; }, 100);
    }

    ScriptedServer server;
    ViewController* screen = nullptr;
};

TEST_F(ShareComposerTest, TheCachedTextIsSentUnlessNoneOrOnlyBlanksAreCached)
{
    struct Case
    {
        const char* stored;
        QString sent;
    };
    // A missing key, a space, or a space and tab all fall back to the given text; any other stored
    // text is sent as it is.
    for (const Case& c : {Case{nullptr, QStringLiteral("欢迎")}, Case{" ", QStringLiteral("欢迎")},
                          Case{" \t", QStringLiteral("欢迎")}, Case{"买买买", QStringLiteral("买买买")}}) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        if (c.stored)
            defaults().setObject(QString::fromUtf8(c.stored), ShareComposer::kShareWord);
        else
            defaults().removeObjectForKey(ShareComposer::kShareWord);
        EXPECT_EQ(ShareComposer::shareText(QStringLiteral("欢迎")), c.sent);
    }
}

TEST_F(ShareComposerTest, TheShareInfoIsCachedAndABlankWordLeavesTheScreensOwnText)
{
    fetch(R"({"success": 1, "data": {"word": "领券更省钱", "img": "http://img/share.png"}})");
    EXPECT_EQ(defaults().stringForKey(ShareComposer::kShareWord), QStringLiteral("领券更省钱"));
    EXPECT_EQ(defaults().stringForKey(ShareComposer::kShareImg), QStringLiteral("http://img/share.png"));
    // The request is signed but carries no token.
    EXPECT_TRUE(server.requests().last().hasField(QStringLiteral("sign")));
    EXPECT_FALSE(server.requests().last().hasField(QStringLiteral("token")));

    // A blank word leaves the screen's own text in use and does not store a blank, while the image
    // is still updated.
    fetch(R"({"success": 1, "data": {"word": "  ", "img": "http://img/2.png"}})");
    EXPECT_EQ(ShareComposer::shareText(QStringLiteral("欢迎成为省钱的分销商")),
              QStringLiteral("欢迎成为省钱的分销商"));
    EXPECT_NE(defaults().stringForKey(ShareComposer::kShareWord), QStringLiteral(" "));
    EXPECT_EQ(defaults().stringForKey(ShareComposer::kShareImg), QStringLiteral("http://img/2.png"));
}

TEST_F(ShareComposerTest, ARefusedOrBrokenShareInfoReplyKeepsTheCache)
{
    defaults().setObject(QStringLiteral("旧文案"), ShareComposer::kShareWord);
    // The text "1" as success, a refusal and a body that is not JSON each keep the cached word.
    for (const QByteArray& reply : {QByteArray(R"({"success": "1", "data": {"word": "新"}})"),
                                    QByteArray(R"({"success": 0, "msg": "不行"})"), QByteArray("not json")}) {
        SCOPED_TRACE(reply.constData());
        fetch(reply);
        EXPECT_EQ(ShareComposer::shareText({}), QStringLiteral("旧文案"));
    }
}

TEST_F(ShareComposerTest, TheInvitationLinkCarriesEachValueWholeAndNeedsAPromotionId)
{
    defaults().setObject(QStringLiteral("A&B=C 小明"), QStringLiteral("nickname"));
    // Both values contain & or =; each must survive as a single value, and the tid must not turn
    // into a second tid item.
    defaults().setObject(QStringLiteral("100001&tid=9"), QStringLiteral("tid"));
    const QString link = ShareComposer::invitationLink();
    ASSERT_TRUE(link.startsWith(kServiceBaseURL() + QStringLiteral("mod=wap&act=other&ctrl=invfriends1&")));
    const QUrlQuery query(QUrl(link).query(QUrl::FullyEncoded));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("A&B=C 小明"));
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("tid"), QUrl::FullyDecoded),
              QStringList{QStringLiteral("100001&tid=9")});

    // Without a stored tid there is no link at all.
    defaults().removeObjectForKey(QStringLiteral("tid"));
    EXPECT_EQ(ShareComposer::invitationLink(), QString());
}

TEST_F(ShareComposerTest, APresentedShareCarriesTheLinkEverywhereAndLogsTheFinishedShare)
{
    defaults().setObject(QStringLiteral("省钱"), QStringLiteral("AppDisplayName"));
    defaults().setObject(QStringLiteral("http://img/s.png"), ShareComposer::kShareImg);
    defaults().removeObjectForKey(ShareComposer::kShareWord);
    const QString link = QStringLiteral("http://127.0.0.1/?mod=wap&name=%E5%B0%8F&tid=1");
    ShareComposer::present(
        screen,
        {link, QStringLiteral("邀请好友一起省钱"), {QStringLiteral("sina"), QStringLiteral("qzone")}});
    processEvents();
    // Each of the three platforms receives the same link.
    EXPECT_EQ(ShareSdk::shared().weChat().url, link);
    EXPECT_EQ(ShareSdk::shared().sina().url, link);
    EXPECT_EQ(ShareSdk::shared().qq().url, link);
    ASSERT_EQ(SharePanel::visiblePanels().size(), 1);

    // Choosing qzone shares the cached image, a title built from AppDisplayName and the
    // percent-escaped link, and writes to the log.
    ASSERT_TRUE(SharePanel::visiblePanels().first()->choose(QStringLiteral("qzone")));
    processEvents();
    const ShareSdk::Shared shared = ShareSdk::shared().shares().last();
    EXPECT_EQ(shared.text, QStringLiteral("邀请好友一起省钱"));
    EXPECT_EQ(shared.imageUrl, QStringLiteral("http://img/s.png"));
    EXPECT_EQ(shared.link, link);
    EXPECT_EQ(shared.qzoneTitle, QStringLiteral("来自省钱App"));
    EXPECT_EQ(shared.qzoneUrl, Times::encodeToPercentEscapeString(link));
    EXPECT_TRUE(logContains(QStringLiteral("share to sns name is qzone")));
}

TEST_F(ShareComposerTest, NothingIsSharedWithoutALink)
{
    // An empty link means no share panel is opened.
    ShareComposer::present(screen, {QString(), QStringLiteral("欢迎"), {QStringLiteral("sina")}});
    processEvents();
    EXPECT_TRUE(SharePanel::visiblePanels().isEmpty());
}

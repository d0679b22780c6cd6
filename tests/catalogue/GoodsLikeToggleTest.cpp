/*
 * Tests the heart on a goods cell, through GoodsLikeToggle, against the fixture's scripted server.
 * A tap flips the heart at once, blocks further taps and sends a signed add or delete request. The
 * reply then either keeps the new state with a success HUD or puts the heart back. SetUp places
 * one cell in the list's view, and each case sets a model and a LoginToken before tapping. Replies
 * scripted as never are held until answerHeld releases them, so the tests can inspect the heart
 * while a request is under way.
 */
#include "catalogue/GoodsLikeToggle.h"

#include "GoodsScreenTest.h"
#include "catalogue/XYHRebatesCell.h"
#include "catalogue/XYRebatesModel.h"
#include "platform/ui/Hud.h"
#include "platform/ui/LikeButton.h"
#include "service/LoginToken.h"
#include "service/Times.h"

namespace {
const QString kAdd = GoodsLikeToggle::kAddRequest;
const QString kDelete = GoodsLikeToggle::kDeleteRequest;
const ScriptedServer::Reply kDone = ScriptedServer::Reply::json(R"({"success":1,"msg":"","data":[]})");
const ScriptedServer::Reply kRefused =
    ScriptedServer::Reply::json(R"({"success":0,"msg":"商品不存在","data":[]})");
// A plain-text status-500 reply, which the tests expect to be reported as a transport error rather
// than as a service message.
const ScriptedServer::Reply kBroken = ScriptedServer::Reply::with("text/plain", "down", 500);

XYRebatesModel good(const QString& id, bool liked)
{
    XYRebatesModel model;
    model.id = id;
    model.goods_title = QStringLiteral("真丝衬衫");
    // is_mylike is an int flag: 1 for a liked good and 0 otherwise.
    model.is_mylike = liked ? 1 : 0;
    return model;
}
} // namespace

class GoodsLikeToggleTest : public GoodsScreenTest
{
protected:
    void SetUp() override
    {
        GoodsScreenTest::SetUp();
        cell = new XYHRebatesCell(QRect(0, 0, 180, 250), list->view());
        cell->show();
    }

    LikeButton* heart() const { return cell->likeBtn(); }

    XYHRebatesCell* cell = nullptr;
};

TEST_F(GoodsLikeToggleTest, ALoggedOutUserIsToldToLogInAndKeepsAnEmptyHeart)
{
    struct Case
    {
        bool liked;
        QString token;
        QString text;
    };
    const Case cases[] = {
        {false, QString(), QStringLiteral("登录之后才可以喜欢商品")},
        {true, QString(), QStringLiteral("登录之后才可以删除商品")},
        {false, QStringLiteral(""), QStringLiteral("登录之后才可以喜欢商品")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A null token removes the stored login, while the empty token in the third case is stored
        // and expected to be treated the same way.
        if (c.token.isNull())
            LoginToken::remove();
        else
            LoginToken::store(c.token);
        cell->setModel(good(QStringLiteral("10001"), c.liked));
        ASSERT_TRUE(tap(heart()));
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
        EXPECT_EQ(Hud::progress().text(), c.text);
        // The heart stays empty even when the good was liked, and no burst animation starts.
        EXPECT_FALSE(heart()->isLiked());
        EXPECT_FALSE(heart()->isBursting());
    }
    EXPECT_TRUE(serverStillSees(0));
}

TEST_F(GoodsLikeToggleTest, ALikeIsSignedAndSentOnceAndItsSuccessShown)
{
    LoginToken::store(QStringLiteral("tok-1"));
    // Holds the add request so the heart can be checked mid-request.
    server.setReply(kAdd, ScriptedServer::Reply::never());
    cell->setModel(good(QStringLiteral("10001"), false));

    ASSERT_TRUE(tap(heart()));
    EXPECT_TRUE(heart()->isLiked());
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress);
    ASSERT_TRUE(serverSees(1));
    // The result is not asserted, because this tap is expected to be ignored.
    tap(heart());
    EXPECT_TRUE(heart()->isLiked()) << "no second tap while the request is under way";

    const ScriptedServer::Request sent = server.requests().first();
    EXPECT_EQ(sent.requestString, kAdd);
    EXPECT_EQ(sent.field(QStringLiteral("goodsid")), QStringLiteral("10001"));
    EXPECT_EQ(sent.field(QStringLiteral("token")), QStringLiteral("tok-1"));
    const QString time = sent.field(QStringLiteral("time"));
    // The sign covers time, token and goodsid, each key prefixed to its value, in that order; the
    // form holds exactly these three fields plus sign.
    EXPECT_EQ(sent.field(QStringLiteral("sign")),
              Times::GetSignString({QStringLiteral("time") + time, QStringLiteral("tokentok-1"),
                                    QStringLiteral("goodsid10001")}));
    EXPECT_EQ(sent.formFields.size(), 4);

    server.answerHeld(kAdd, kDone);
    // The HUD kind changes only when the held reply is handled, so this wait marks the reply's
    // arrival.
    ASSERT_TRUE(waitFor([] { return Hud::progress().kind() == Hud::Kind::Success; }));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("已添加到我的喜欢列表"));
    EXPECT_TRUE(heart()->isLiked());
    EXPECT_TRUE(serverStillSees(1));

    server.setReply(kDelete, kDone);
    // Taps are accepted again after the reply, and a tap on a liked heart sends a delete.
    ASSERT_TRUE(tap(heart())) << "the heart takes taps again";
    ASSERT_TRUE(waitFor([] { return Hud::progress().kind() == Hud::Kind::Success; }));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("已取消喜欢"));
    EXPECT_FALSE(heart()->isLiked());
    EXPECT_EQ(requestsOf(kDelete).size(), 1);
}

TEST_F(GoodsLikeToggleTest, ARefusalOrATransportFailurePutsTheHeartBack)
{
    LoginToken::store(QStringLiteral("tok-1"));
    struct Case
    {
        bool liked;
        ScriptedServer::Reply reply;
        const char* what;
    };
    const Case cases[] = {
        {false, kRefused, "like refused"},
        {true, kRefused, "unlike refused"},
        {false, kBroken, "like failed"},
        {true, kBroken, "unlike failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setReply(kAdd, c.reply);
        server.setReply(kDelete, c.reply);
        // Clears the previous case's message so the check below reads this case's text.
        Hud::message().dismiss();
        cell->setModel(good(QStringLiteral("10001"), c.liked));
        const int before = server.requestCount();

        ASSERT_TRUE(tap(heart()));
        // The heart flips before any reply arrives.
        EXPECT_NE(heart()->isLiked(), c.liked);
        // Returning to the original state and taking taps again marks the end of the failed round.
        ASSERT_TRUE(waitFor([&] { return heart()->isLiked() == c.liked && !heart()->isTapBlocked(); }));
        EXPECT_EQ(server.requestCount(), before + 1);
        EXPECT_EQ(server.requests().last().requestString, c.liked ? kDelete : kAdd);
        // The refusal case is the only one with status 200.
        if (c.reply.status == 200) {
            EXPECT_EQ(Hud::message().text(), QStringLiteral("商品不存在")) << "the service's message";
        } else {
            EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Error) << "the transport error";
        }
    }
}

// A grid hands the cell to another good while a request is under way: the late reply leaves the
// new good's heart alone.
TEST_F(GoodsLikeToggleTest, AReplyForTheGoodShownBeforeLeavesAReusedHeartAlone)
{
    LoginToken::store(QStringLiteral("tok-1"));
    server.setReply(kAdd, ScriptedServer::Reply::never());
    cell->setModel(good(QStringLiteral("10001"), false));
    ASSERT_TRUE(tap(heart()));
    ASSERT_TRUE(serverSees(1));

    // Reuses the cell while the add for 10001 is still held; the heart now shows 10002 as liked.
    cell->setModel(good(QStringLiteral("10002"), true));
    EXPECT_FALSE(heart()->isTapBlocked()) << "the new good takes taps at once";
    server.answerHeld(kAdd, kBroken);
    ASSERT_TRUE(waitFor([] { return Hud::progress().kind() == Hud::Kind::Error; }));
    // The failure for 10001 is reported but does not flip the new good's heart.
    EXPECT_TRUE(heart()->isLiked());
    EXPECT_EQ(heart()->goodsId(), QStringLiteral("10002"));
}

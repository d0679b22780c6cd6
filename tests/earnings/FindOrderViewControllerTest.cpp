/*
 * Checks the lost-order claim screen against a scripted server. It checks the screen's title and
 * prompt, and that a blank number only shows a message and shakes the field. It checks that a
 * claim sends the trimmed number with the stored token and a sign, and that a claim under way
 * blocks another until its reply or failure ends it. Each test opens a fresh screen with open()
 * and claims through claim(), which sets the field's text and taps the button labelled
 * kTitleButtonText.
 */
#include "earnings/FindOrderViewController.h"

#include "OrderScreenTest.h"
#include "platform/ui/Hud.h"
#include "service/LoginToken.h"

#include <QLineEdit>

namespace {
using Reply = ScriptedServer::Reply;
const QString kRequest = FindOrderViewController::kRequest;
} // namespace

class FindOrderViewControllerTest : public OrderScreenTest
{
protected:
    // Pushes without animation so the screen is on top at once; the pointer is taken before the
    // unique_ptr is moved into the navigation stack.
    FindOrderViewController* open()
    {
        auto find = std::make_unique<FindOrderViewController>();
        FindOrderViewController* shown = find.get();
        nav->pushViewController(std::move(find), false);
        return shown;
    }

    // ASSERT_TRUE in a void helper returns only from claim itself, so a missing button fails the
    // test while the caller goes on.
    void claim(FindOrderViewController* find, const QString& number)
    {
        find->TBOrderTF()->setText(number);
        ASSERT_TRUE(tapButton(FindOrderViewController::kTitleButtonText));
    }
};

TEST_F(FindOrderViewControllerTest, TheScreenAsksForATaobaoOrderNumber)
{
    FindOrderViewController* find = open();
    EXPECT_EQ(find->title(), QStringLiteral("丢单理赔"));
    EXPECT_EQ(find->TBOrderTF()->placeholderText(), QStringLiteral("请输入淘宝订单号"));
    EXPECT_TRUE(shows(QStringLiteral("找回订单")));
}

TEST_F(FindOrderViewControllerTest, ABlankNumberShakesTheFieldAndSendsNothing)
{
    FindOrderViewController* find = open();
    // An empty string, spaces only, and a tab plus a space must each count as blank, so whitespace
    // alone never makes a number.
    for (const char* blank : {"", "   ", "\t "}) {
        SCOPED_TRACE(blank);
        const QPoint resting = find->TBOrderTF()->pos();
        claim(find, QString::fromLatin1(blank));
        EXPECT_EQ(Hud::progress().text(), FindOrderViewController::kEmptyText);
        // 100 ms into the shake the field is off its resting point, and 1000 ms later it is back,
        // so the shake ends within 1.1 s.
        advance(100);
        EXPECT_NE(find->TBOrderTF()->pos(), resting) << "the field shakes";
        advance(1000);
        EXPECT_EQ(find->TBOrderTF()->pos(), resting);
    }
    // A condition that never holds makes this a plain 100 ms of event processing, giving any stray
    // request time to reach the server before the check.
    waitFor([] { return false; }, 100);
    EXPECT_TRUE(requestsOf(kRequest).isEmpty());
}

TEST_F(FindOrderViewControllerTest, TheClaimSendsTheTrimmedNumberAndItsSuccessSaysWhereToLook)
{
    LoginToken::store(QStringLiteral("tok-3"));
    server.setReply(kRequest, Reply::json(R"({"success":1,"msg":"找回成功"})"));
    FindOrderViewController* find = open();
    // The sent oid has the spaces trimmed, while the field keeps its text as typed.
    claim(find, QStringLiteral("  286540193726184011 "));
    ASSERT_TRUE(serverSees(kRequest, 1));
    const ScriptedServer::Request sent = requestsOf(kRequest).first();
    EXPECT_EQ(sent.field(QStringLiteral("oid")), QStringLiteral("286540193726184011"));
    // t is always 1 here, and the token is the one stored at the top of the test.
    EXPECT_EQ(sent.field(QStringLiteral("t")), QStringLiteral("1"));
    EXPECT_EQ(sent.field(QStringLiteral("token")), QStringLiteral("tok-3"));
    EXPECT_TRUE(sent.hasField(QStringLiteral("sign")));
    ASSERT_TRUE(waitFor([] { return Hud::progress().text() == FindOrderViewController::kSuccessText; }));
    EXPECT_EQ(find->TBOrderTF()->text(), QStringLiteral("  286540193726184011 "));
}

TEST_F(FindOrderViewControllerTest, NoSecondClaimGoesOutWhileOneIsUnderWay)
{
    // Reply::never holds the request, so the claim stays under way until answerHeld releases it.
    server.setReply(kRequest, Reply::never());
    FindOrderViewController* find = open();
    claim(find, QStringLiteral("286540193726184011"));
    ASSERT_TRUE(serverSees(kRequest, 1));
    claim(find, QStringLiteral("286540193726184011"));
    waitFor([] { return false; }, 100);
    EXPECT_EQ(requestsOf(kRequest).size(), 1);

    // A refusal shows the server's msg in the message HUD and leaves the number in the field.
    server.answerHeld(kRequest, Reply::json(R"({"success":0,"msg":"订单号不存在或已被绑定"})"));
    ASSERT_TRUE(waitFor([&] { return !find->isClaiming(); }));
    EXPECT_EQ(Hud::message().text(), QStringLiteral("订单号不存在或已被绑定"));
    EXPECT_EQ(find->TBOrderTF()->text(), QStringLiteral("286540193726184011")) << "kept for correction";

    claim(find, QStringLiteral("286540193726184028"));
    ASSERT_TRUE(serverSees(kRequest, 2));
    // A body that is not JSON is a failure, which must also clear isClaiming, or no later claim
    // could be sent.
    server.answerHeld(kRequest, Reply::json("not json"));
    ASSERT_TRUE(waitFor([&] { return !find->isClaiming(); })) << "a failure ends the claim too";
}

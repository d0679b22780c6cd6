/*
 * Tests the message detail page's refresh. SetUp builds the page with the type, id, content and
 * title a list would hand it, stores a token and makes the page the root of a navigation stack.
 * ask scripts the detail reply, calls getMsgDetailMethod, waits for exactly one new request and
 * then for its reply to be handled. The first test checks the signed request fields and that the
 * first returned message replaces the title and content. The second checks that any other reply
 * leaves the list's title and content and no progress HUD spinning.
 */
#include "account/MsgDetailViewController.h"

#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QNetworkReply>
#include <QPlainTextEdit>

namespace {
using Reply = ScriptedServer::Reply;
// This one request string keys both the scripted reply and the check of what was sent.
const QString kDetail = MsgDetailViewController::kDetailRequest;
} // namespace

// A message page as a list opens it, then asked for its message anew.
class MsgDetailViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        LoginToken::store(QStringLiteral("tok-msg"));
        auto made = std::make_unique<MsgDetailViewController>();
        made->setType(1);
        made->setMsgId(QStringLiteral("31"));
        made->setMsgDetails(QStringLiteral("列表给的内容"));
        made->setTitle(QStringLiteral("列表给的标题"));
        page = made.get();
        setRoot(std::make_unique<NavigationController>(std::move(made)));
        processEvents();
    }

    void TearDown() override
    {
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        UiTest::TearDown();
    }

    // Sends the request and waits for its answer to be handled.
    void ask(const Reply& reply)
    {
        server.setReply(kDetail, reply);
        const int before = server.requestCount();
        page->getMsgDetailMethod();
        // A count one higher proves the call sent its request. ASSERT stops the test if it never
        // does.
        ASSERT_TRUE(waitFor([this, before] { return server.requestCount() == before + 1; }));
        waitFor([] { return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty(); });
        processEvents();
    }

    ScriptedServer server;
    MsgDetailViewController* page = nullptr;
};

TEST_F(MsgDetailViewControllerTest, AsksForItsMessageSignedAndShowsTheFirstOne)
{
    ask(Reply::json(R"({"success":1,"msg":"","data":[
        {"id":"31","title":"返利到账","msg":"订单 8812 的返利 3.20 元已到账","type":"1","time":"2026-12-01 10:20"}]})"));
    const ScriptedServer::Request& request = server.requests().first();
    EXPECT_EQ(request.requestString, kDetail);
    EXPECT_EQ(request.field(QStringLiteral("token")), QStringLiteral("tok-msg"));
    EXPECT_EQ(request.field(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_EQ(request.field(QStringLiteral("id")), QStringLiteral("31"));
    const QString time = request.field(QStringLiteral("time"));
    // The sign is rebuilt from the request's own time field, so the check does not depend on the
    // clock. Each piece is a key followed by its value.
    EXPECT_EQ(request.field(QStringLiteral("sign")),
              Times::GetSignString({QStringLiteral("time") + time, QStringLiteral("tokentok-msg"),
                                    QStringLiteral("type1"), QStringLiteral("id31")}));
    EXPECT_EQ(page->title(), QStringLiteral("返利到账"));
    EXPECT_EQ(page->msgContent()->toPlainText(), QStringLiteral("订单 8812 的返利 3.20 元已到账"));
    EXPECT_FALSE(Hud::progress().isVisible());
}

// A refusal shows the service's message; it, a failure and a reply without the message leave the
// page as the list handed it over and no HUD spinning.
TEST_F(MsgDetailViewControllerTest, AnythingButTheMessageLeavesThePageAsItWas)
{
    struct Case
    {
        const char* name;
        Reply reply;
        QString message;
    };
    // In "text one", success is the string "2", which is treated as a refusal and shows its msg.
    // Cases with an empty message are not checked against the error HUD.
    const Case cases[] = {
        {"refused", Reply::json(R"({"success":0,"msg":"消息不存在","data":[]})"),
         QStringLiteral("消息不存在")},
        {"text one", Reply::json(R"({"success":"2","msg":"参数错误"})"), QStringLiteral("参数错误")},
        {"empty list", Reply::json(R"({"success":1,"msg":"","data":[]})"), QString()},
        {"not a list", Reply::json(R"({"success":1,"data":"x"})"), QString()},
        {"not json", Reply::with("text/html", "<html>"), QString()},
        {"server error", Reply::json("{}", 500), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ask(c.reply);
        EXPECT_EQ(page->title(), QStringLiteral("列表给的标题"));
        EXPECT_EQ(page->msgContent()->toPlainText(), QStringLiteral("列表给的内容"));
        EXPECT_NE(Hud::progress().kind(), Hud::Kind::Progress);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(Hud::message().text(), c.message);
            EXPECT_EQ(Hud::message().kind(), Hud::Kind::Error);
        }
        // Dismissing both HUDs keeps one case's message from being read by the next.
        Hud::message().dismiss();
        Hud::progress().dismiss();
    }
}

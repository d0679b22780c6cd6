#include "account/ContactCell.h"
#include "account/ContactWeViewController.h"
#include "account/FeedBackViewController.h"
#include "kit/MyWebViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextHud.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QDesktopServices>
#include <QLabel>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QUrl>

namespace {
using Reply = ScriptedServer::Reply;

bool noReplyPending()
{
    return HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty();
}

QStringList textHudTexts()
{
    QStringList texts;
    for (const TextHud* hud : TextHud::visibleHuds())
        texts << hud->text();
    return texts;
}
} // namespace

// The feedback screen pushed above a screen standing for the settings.
class FeedbackTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
        auto screen = std::make_unique<FeedBackViewController>();
        feedback = screen.get();
        nav->pushViewController(std::move(screen), false);
        processEvents();
    }

    void TearDown() override
    {
        waitFor(noReplyPending);
        UiTest::TearDown();
    }

    void send(const QString& text)
    {
        feedback->feedbackTV()->setPlainText(text);
        ASSERT_TRUE(tap(feedback->confirmBtn()));
        processEvents();
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    FeedBackViewController* feedback = nullptr;
};

TEST_F(FeedbackTest, OnlyTheExactlyEmptyTextIsHeldBack)
{
    server.setReply(FeedBackViewController::kRequest, Reply::json(R"({"success":0,"msg":"太短了"})"));
    struct Case
    {
        QString text;
        bool sent;
    };
    for (const Case& c : {Case{QString(), false}, Case{QStringLiteral(" \n\t"), true}}) {
        SCOPED_TRACE(c.text.toStdString());
        const int before = server.requestCount();
        send(c.text);
        waitFor([&] { return server.requestCount() > before; }, c.sent ? 5000 : 200);
        waitFor(noReplyPending);
        EXPECT_EQ(server.requestCount(), before + (c.sent ? 1 : 0));
        EXPECT_EQ(textHudTexts().contains(FeedBackViewController::kEmptyHint), !c.sent);
        advance(2000);
    }
}

TEST_F(FeedbackTest, SendsTheTextWithTheTokenSignedThenLeavesWithThanks)
{
    LoginToken::store(QStringLiteral("tok-fb"));
    server.setReply(FeedBackViewController::kRequest, Reply::json(R"({"success":1,"msg":"","data":null})"));
    send(QStringLiteral("希望多一些京东商品 & 更多优惠"));
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }));
    advance(1000);

    ASSERT_EQ(server.requestCount(), 1);
    const ScriptedServer::Request& request = server.requests().first();
    EXPECT_EQ(request.field(QStringLiteral("content")), QStringLiteral("希望多一些京东商品 & 更多优惠"));
    EXPECT_EQ(request.field(QStringLiteral("token")), QStringLiteral("tok-fb"));
    const QString time = request.field(QStringLiteral("time"));
    EXPECT_EQ(request.field(QStringLiteral("sign")),
              Times::GetSignString({QStringLiteral("time") + time,
                                    QStringLiteral("content希望多一些京东商品 & 更多优惠"),
                                    QStringLiteral("tokentok-fb")}));
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Success);
    EXPECT_EQ(Hud::progress().text(), FeedBackViewController::kThanks);
}

TEST_F(FeedbackTest, ARefusalKeepsTheScreenAndItsTextAndShowsWhy)
{
    server.setReply(FeedBackViewController::kRequest, Reply::json(R"({"success":"1","msg":"提交过于频繁"})"));
    send(QStringLiteral("好用"));
    ASSERT_TRUE(waitFor([&] { return Hud::message().isVisible(); }));

    EXPECT_EQ(Hud::message().text(), QStringLiteral("提交过于频繁"));
    EXPECT_FALSE(Hud::progress().isVisible());
    EXPECT_EQ(nav->topViewController(), feedback);
    EXPECT_FALSE(feedback->isConfirm());
    EXPECT_EQ(feedback->feedbackTV()->toPlainText(), QStringLiteral("好用"));
}

TEST_F(FeedbackTest, NoSecondFeedbackIsSentWhileOneIsUnderWay)
{
    server.setReply(FeedBackViewController::kRequest, Reply::never());
    send(QStringLiteral("第一次"));
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    send(QStringLiteral("第一次"));
    feedback->FeedBackMethod();
    waitFor([&] { return server.requestCount() > 1; }, 300);
    EXPECT_EQ(server.requestCount(), 1);

    server.answerHeld(FeedBackViewController::kRequest, Reply::json(R"({"success":0,"msg":"请稍后再试"})"));
    ASSERT_TRUE(waitFor([&] { return Hud::message().isVisible(); }));
    send(QStringLiteral("再试一次"));
    EXPECT_TRUE(waitFor([&] { return server.requestCount() == 2; })) << "a refused one may be sent again";
    server.answerHeld(FeedBackViewController::kRequest, Reply::json(R"({"success":0,"msg":"请稍后再试"})"));
}

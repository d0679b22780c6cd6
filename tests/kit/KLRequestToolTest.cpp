/*
 * Checks the request tool against a scripted server whose address becomes the configuration's base
 * URL. A request sends its form fields as given and hands the parsed reply back. A transport
 * failure calls the caller's failure block before the toast appears and before the HUD shows the
 * error. Each test scripts one reply for the route string, starts a request and waits for a
 * callback.
 */
#include "kit/KLRequestTool.h"

#include "kit/KLTipsView.h"
#include "platform/foundation/Configuration.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QLabel>

namespace {
const QString kSecKill = QStringLiteral("mod=appapi&act=dgmiaosha&ctrl=goods");
}

// A window is on screen, so that the failure toast has somewhere to show.
class KLRequestToolTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Requests read the base URL from the shared configuration, so it must point at this
        // test's server before any request starts.
        Configuration::shared().set(QStringLiteral("baseUrl"), server_.baseUrl());
    }

    ScriptedServer server_;
};

TEST_F(KLRequestToolTest, TheBodyGoesUnchangedAndTheReplyComesBackAsItIs)
{
    // A reply carrying success 0 still reaches the success block unchanged, not the failure block.
    server_.setReply(kSecKill, ScriptedServer::Reply::json(R"({"success": 0, "msg": "活动未开始"})"));
    const KLRequestTool request =
        KLRequestTool::requestWithParams({{QStringLiteral("num"), 20},
                                          {QStringLiteral("time"), QStringLiteral("1700000000")},
                                          {QStringLiteral("sign"), QStringLiteral("caller-signed")}},
                                         kSecKill);
    std::optional<JsonValue> reply;
    bool failed = false;
    // The callbacks capture locals by reference, and waitFor runs the event loop until the reply
    // is stored.
    request.startRequestWithCompletionBlockWithSuccess([&reply](const JsonValue& r) { reply = r; },
                                                       [&failed](const QString&) { failed = true; }, nullptr);
    ASSERT_TRUE(waitFor([&reply] { return reply.has_value(); }));

    EXPECT_FALSE(failed);
    EXPECT_EQ((*reply)[QStringLiteral("msg")].text(), QStringLiteral("活动未开始"));
    const ScriptedServer::Request& sent = server_.requests().first();
    EXPECT_EQ(sent.requestString, kSecKill);
    // Exactly these three fields arrive and nothing is added. The integer 20 is sent as the text
    // 20, and the caller's sign is passed through untouched.
    EXPECT_EQ(sent.formFields,
              (QList<std::pair<QString, QString>>{{QStringLiteral("num"), QStringLiteral("20")},
                                                  {QStringLiteral("sign"), QStringLiteral("caller-signed")},
                                                  {QStringLiteral("time"), QStringLiteral("1700000000")}}));
}

TEST_F(KLRequestToolTest, ATransportFailureTellsTheCallerFirstThenShowsTheError)
{
    // The 502 status makes the transport fail.
    server_.setReply(kSecKill, ScriptedServer::Reply::json("{}", 502));
    // A progress HUD is up before the request, so the test can see what the failure does to it.
    Hud::progress().show(QStringLiteral("加载中"));
    QString error;
    Hud::Kind hudDuringFailure = Hud::Kind::None;
    qsizetype toastsDuringFailure = -1;
    bool succeeded = false;
    KLRequestTool::requestWithParams({}, kSecKill)
        .startRequestWithCompletionBlockWithSuccess([&succeeded](const JsonValue&) { succeeded = true; },
                                                    [&](const QString& e) {
                                                        error = e;
                                                        // Reading the HUD and toasts inside the callback
                                                        // records their state at the moment the caller is
                                                        // told.
                                                        hudDuringFailure = Hud::progress().kind();
                                                        toastsDuringFailure =
                                                            KLTipsView::visibleTips().size();
                                                    },
                                                    nullptr);
    ASSERT_TRUE(waitFor([&error] { return !error.isEmpty(); }));

    EXPECT_FALSE(succeeded);
    EXPECT_EQ(hudDuringFailure, Hud::Kind::Progress);
    EXPECT_EQ(toastsDuringFailure, 0);
    // Only after the callback has returned does the single toast appear.
    const QList<KLTipsView*> toasts = KLTipsView::visibleTips();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first()->tipLabel()->text(), QStringLiteral("请求失败，请重试"));
    // The client's own handling comes last: its error stays on the progress HUD.
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Error);
    EXPECT_EQ(Hud::progress().text(), error);
}

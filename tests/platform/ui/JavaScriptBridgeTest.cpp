#include "platform/ui/JavaScriptBridge.h"

#include "platform/ui/WebView.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QUrl>

class JavaScriptBridgeTest : public AppTest
{
protected:
    QUrl serve(const QString& body)
    {
        server.setReply(
            QStringLiteral("page"),
            ScriptedServer::Reply::with(
                "text/html; charset=utf-8",
                (QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>")).toUtf8()));
        return QUrl(server.baseUrl() + QStringLiteral("page"));
    }

    ScriptedServer server;
    WebView web;
};

// The page sends while it is still being parsed, before the channel to the app is up. Each answer
// finds the callback of its own message, whatever the order the app answers in, and a second answer
// to the same message goes nowhere.
TEST_F(JavaScriptBridgeTest, DeliversEveryMessageAndMatchesEachAnswerToItsCallback)
{
    QVariantList messages;
    JavaScriptBridge::Responder answerFirstLater;
    JavaScriptBridge::addRoute(
        &web, {QUrl(server.baseUrl())},
        [&](const QVariant& message, const JavaScriptBridge::Responder& respond) {
            messages << message;
            if (messages.size() == 1) {
                answerFirstLater = respond;
                return;
            }
            respond(QString(QStringLiteral("答") +
                            message.toMap().value(QStringLiteral("identifier")).toString()));
            answerFirstLater(QStringLiteral("first"));
            answerFirstLater(QStringLiteral("again"));
        });
    web.load(serve(QStringLiteral(R"(<script>
        var answers = [];
        function show(answer) { answers.push(answer); document.title = answers.join("|"); }
        RebateBridge.send({identifier: "1", extra: [1, 2]}, function (a) { show("one:" + a); });
        RebateBridge.send({identifier: "2"}, function (a) { show("two:" + a); });
        RebateBridge.send("no callback");
    </script>)")));

    ASSERT_TRUE(waitFor([&] { return messages.size() == 3; }, 20000));
    EXPECT_EQ(messages[0].toMap().value(QStringLiteral("identifier")), QStringLiteral("1"));
    EXPECT_EQ(messages[0].toMap().value(QStringLiteral("extra")).toList().size(), 2);
    EXPECT_EQ(messages[2].toString(), QStringLiteral("no callback"));
    ASSERT_TRUE(waitFor([&] { return web.title().contains(QStringLiteral("one:")); }));
    EXPECT_EQ(web.title(), QStringLiteral("two:答2|one:first"));
}

// The script goes into every page the view loads, so a page reloaded after a login still reaches the app.
TEST_F(JavaScriptBridgeTest, ReachesEveryPageTheViewLoads)
{
    int messages = 0;
    JavaScriptBridge::addRoute(&web, {QUrl(server.baseUrl())},
                               [&](const QVariant&, const JavaScriptBridge::Responder&) { ++messages; });
    web.load(serve(QStringLiteral("<script>window.RebateBridge.send({})</script>")));
    ASSERT_TRUE(waitFor([&] { return messages == 1; }, 20000));
    web.reload();
    EXPECT_TRUE(waitFor([&] { return messages == 2; }, 20000));
}

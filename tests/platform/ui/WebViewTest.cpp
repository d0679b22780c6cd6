#include "platform/ui/WebView.h"

#include "support/AppTest.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QUrl>

class WebViewTest : public AppTest
{
};

// The one test that waits in real time: a page served on loopback, loaded without being shown.
TEST_F(WebViewTest, HiddenViewLoadsAPageAndReportsItsTitle)
{
    QHttpServer server;
    server.route(QStringLiteral("/help"), [] {
        return QHttpServerResponse(
            QByteArrayLiteral("text/html; charset=utf-8"),
            QStringLiteral("<html><head><title>帮助中心</title></head><body>ok</body></html>").toUtf8());
    });
    const quint16 port = server.listen(QHostAddress::LocalHost);
    ASSERT_NE(port, 0);

    WebView web;
    int finished = 0;
    QStringList titles;
    QObject::connect(&web, &WebView::loadFinished, &web, [&] { ++finished; });
    QObject::connect(&web, &WebView::titleChanged, &web, [&](const QString& title) { titles << title; });
    web.load(QUrl(QStringLiteral("http://127.0.0.1:%1/help").arg(port)), 60000);

    ASSERT_TRUE(waitFor([&] { return finished == 1; }, 20000));
    EXPECT_EQ(web.title(), QStringLiteral("帮助中心"));
    EXPECT_TRUE(titles.contains(QStringLiteral("帮助中心")));
    EXPECT_FALSE(web.isLoading());
    EXPECT_FALSE(web.hasEngineView()) << "a web view never shown needs no engine view";

    web.resize(375, 603);
    web.show();
    EXPECT_TRUE(web.hasEngineView());
    EXPECT_EQ(web.title(), QStringLiteral("帮助中心"));
}

TEST_F(WebViewTest, ALoadThatOutlastsItsTimeOutIsStoppedAndReportedOnce)
{
    // Accepts the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));

    WebView web;
    QStringList failures;
    QObject::connect(&web, &WebView::loadFailed, &web, [&](const QString& error) { failures << error; });
    web.load(QUrl(QStringLiteral("http://127.0.0.1:%1/is_app").arg(silent.serverPort())), 60000);
    EXPECT_TRUE(web.isLoading());

    advance(59999);
    EXPECT_TRUE(failures.isEmpty());
    advance(1);
    EXPECT_EQ(failures, QStringList{QStringLiteral("The request timed out.")});
    EXPECT_FALSE(web.isLoading());
    EXPECT_TRUE(logContains(QStringLiteral("timed out after 60000 ms")));
    processEvents();
    EXPECT_EQ(failures.size(), 1);
}

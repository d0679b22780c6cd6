#include "platform/ui/WebView.h"

#include "platform/ui/Alert.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cmath>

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

// Pages served by a scripted server to a web view in a shown window.
class WebViewPageTest : public UiTest
{
protected:
    void TearDown() override
    {
        WebView::setAlertConfirmedHook({});
        UiTest::TearDown();
    }

    QUrl serve(const QString& requestString, const QString& head, const QString& body)
    {
        server.setReply(
            requestString,
            ScriptedServer::Reply::with(
                "text/html; charset=utf-8",
                QStringLiteral("<html><head>%1</head><body>%2</body></html>").arg(head, body).toUtf8()));
        return QUrl(server.baseUrl() + requestString);
    }

    bool waitForTitle(const QString& title)
    {
        return waitFor([&] { return web.title() == title; }, 20000);
    }

    ScriptedServer server;
    WebView web;
};

// alert() returns at once: the script runs on while both alerts wait for the user, and only the one the
// user answers reaches the hook.
TEST_F(WebViewPageTest, AlertsShowNativelyWithoutHoldingUpThePage)
{
    QStringList confirmed;
    WebView::setAlertConfirmedHook([&](const QString& message) { confirmed << message; });
    web.load(
        serve(QStringLiteral("alerts"), {},
              QStringLiteral("<script>alert('第一'); alert('第二'); document.title = 'ran on';</script>")));
    ASSERT_TRUE(waitForTitle(QStringLiteral("ran on")));

    const QList<Alert*> alerts = Alert::visibleAlerts();
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0]->title(), QStringLiteral("提示信息"));
    EXPECT_EQ(alerts[0]->message(), QStringLiteral("第一"));
    EXPECT_EQ(alerts[0]->buttonTitles(), QStringList{QStringLiteral("确定")});
    EXPECT_EQ(alerts[1]->message(), QStringLiteral("第二"));
    EXPECT_TRUE(confirmed.isEmpty());

    ASSERT_TRUE(alerts[1]->tapButton(QStringLiteral("确定")));
    EXPECT_EQ(confirmed, QStringList{QStringLiteral("第二")});
    processEvents();
    EXPECT_EQ(Alert::visibleAlerts().size(), 1);
}

TEST_F(WebViewPageTest, TheOwnerAllowsOrRefusesEveryAddressAndHistoryFollowsWhatLoaded)
{
    QStringList asked;
    web.setNavigationHandler([&](const QUrl& url) {
        asked << url.query();
        return url.query() != QStringLiteral("refused");
    });
    const QUrl second = serve(QStringLiteral("second"), QStringLiteral("<title>第二页</title>"), {});
    web.load(serve(QStringLiteral("first"), QStringLiteral("<title>第一页</title>"), {}));
    ASSERT_TRUE(waitForTitle(QStringLiteral("第一页")));
    web.evaluateJavaScript(QStringLiteral("location.href = '?refused'"));
    ASSERT_TRUE(waitFor([&] { return asked.size() == 2; }));
    web.load(second);
    ASSERT_TRUE(waitForTitle(QStringLiteral("第二页")));

    EXPECT_EQ(asked,
              (QStringList{QStringLiteral("first"), QStringLiteral("refused"), QStringLiteral("second")}));
    QStringList served;
    for (const ScriptedServer::Request& request : server.requests())
        served << request.requestString;
    EXPECT_FALSE(served.contains(QStringLiteral("refused")));

    ASSERT_TRUE(web.canGoBack());
    web.goBack();
    ASSERT_TRUE(waitForTitle(QStringLiteral("第一页")));
}

// An inline page with a local base address runs as local content: it can read neither a file beside it
// nor a remote address.
TEST_F(WebViewPageTest, LocalContentReachesNeitherFilesNorRemoteAddresses)
{
    QTemporaryDir folder;
    QFile secret(folder.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    const QUrl remote = serve(QStringLiteral("remote"), {}, QStringLiteral("remote"));
    const QString script = QStringLiteral(R"JS(
        function attempt(url) {
            return new Promise(function (done) {
                var request = new XMLHttpRequest();
                request.onload = function () { done(request.responseText ? "read" : "refused"); };
                request.onerror = function () { done("refused"); };
                try { request.open("GET", url); request.send(); } catch (e) { done("refused"); }
            });
        }
        Promise.all([attempt("%1"), attempt("%2")]).then(function (results) {
            document.title = results.join(",");
        });
    )JS");
    web.loadHtml(QStringLiteral("<html><body><script>%1</script></body></html>")
                     .arg(script.arg(QUrl::fromLocalFile(secret.fileName()).toString(), remote.toString())),
                 QUrl::fromLocalFile(folder.filePath(QStringLiteral("page.html"))));
    EXPECT_TRUE(waitForTitle(QStringLiteral("refused,refused"))) << qPrintable(web.title());
}

// A long page of text with a button, filling a screen of the window.
class WebViewFingerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ViewController* root = setRoot(std::make_unique<ViewController>());
        web = new WebView(root->view());
        web->setGeometry(0, 0, 375, 600);
        web->show();
        QString text;
        for (int i = 0; i < 80; ++i)
            text += QStringLiteral("<p>第%1段 一段可以被选中的文字，可以被选中的文字。</p>").arg(i);
        server.setReply(QStringLiteral("long"),
                        ScriptedServer::Reply::with(
                            "text/html; charset=utf-8",
                            QStringLiteral("<html><head><title>长页</title></head><body style='margin:0'>"
                                           "<button style='width:375px;height:80px' "
                                           "onclick='document.title=\"点了\"+(++window.taps)'>按钮</button>"
                                           "<script>window.taps=0</script>%1</body></html>")
                                .arg(text)
                                .toUtf8()));
        bool loaded = false;
        QObject::connect(web, &WebView::loadFinished, web, [&] { loaded = true; });
        web->load(QUrl(server.baseUrl() + QStringLiteral("long")));
        ASSERT_TRUE(waitFor([&] { return loaded; }, 20000));
    }

    QString selectedText()
    {
        QVariant result;
        web->evaluateJavaScript(QStringLiteral("window.getSelection().toString()"),
                                [&](const QVariant& value) { result = value; });
        waitFor([&] { return result.isValid(); }, 5000);
        return result.toString();
    }
    bool scrollsTo(qreal y)
    {
        return waitFor([&] { return std::abs(web->scrollPosition().y() - y) <= 1; }, 5000);
    }

    ScriptedServer server;
    WebView* web = nullptr;
};

// As a finger on a phone: the page follows the drag, up and then down, and no text is selected.
TEST_F(WebViewFingerTest, ADragScrollsThePageAndSelectsNoText)
{
    drag(QPoint(100, 500), QPoint(100, 200));
    EXPECT_TRUE(scrollsTo(300)) << web->scrollPosition().y();
    drag(QPoint(200, 300), QPoint(200, 420));
    EXPECT_TRUE(scrollsTo(180)) << web->scrollPosition().y();
    EXPECT_EQ(selectedText(), QString());
}

// A press that lifts where it was is a tap on the page; a drag that starts on the button, sideways or
// down, is not.
TEST_F(WebViewFingerTest, ATapClicksAndADragDoesNot)
{
    drag(QPoint(300, 40), QPoint(100, 40));
    drag(QPoint(300, 40), QPoint(300, 300));
    drag(QPoint(300, 40), QPoint(300, 40));
    ASSERT_TRUE(waitFor([&] { return web->title() != QStringLiteral("长页"); }, 5000));
    EXPECT_EQ(web->title(), QStringLiteral("点了1"));
}

// A page on a pushed screen, as the in-app browser shows one. The window's keys and the stack's swipe
// back filter the events of the whole application, those for the engine's own objects too, which
// carry no run-time type information: a page that goes with the focus in it hands the focus on
// inside the engine as it closes.
class WebViewOnStackTest : public UiTest
{
protected:
    // The app runs with the keyboard manager on, which filters every event as well.
    void SetUp() override
    {
        UiTest::SetUp();
        KeyboardManager::shared().setEnable(true);
    }
    void TearDown() override
    {
        KeyboardManager::shared().setEnable(false);
        UiTest::TearDown();
    }
};

TEST_F(WebViewOnStackTest, ThePageTakesATapAndAKeyAndGoesBackWithTheFocusInIt)
{
    auto* stack = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    auto screen = std::make_unique<ViewController>();
    auto* web = new WebView(screen->view());
    web->setGeometry(0, 0, 375, 500);
    stack->pushViewController(std::move(screen), false);
    web->loadHtml(QStringLiteral("<html><head><title>空</title></head><body style='margin:0'>"
                                 "<input style='width:375px;height:500px' "
                                 "onfocus='document.title=\"进了\"' "
                                 "onkeydown='document.title=\"按了\"+event.key'></body></html>"));
    ASSERT_TRUE(waitFor([&] { return web->title() == QStringLiteral("空"); }, 20000));

    ASSERT_TRUE(tap(web));
    ASSERT_TRUE(waitFor([&] { return web->title() == QStringLiteral("进了"); }, 20000))
        << qPrintable(web->title());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && web->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_A);
    EXPECT_TRUE(waitFor([&] { return web->title() == QStringLiteral("按了a"); }, 20000))
        << qPrintable(web->title());

    drag(QPoint(3, 300), QPoint(300, 300));
    EXPECT_EQ(stack->viewControllers().size(), 1);
}

/*
 * Drives XYNetworkAPI against a ScriptedServer whose base URL is put into Configuration. It
 * records what the success and failure blocks receive and which HUD kinds were showing when the
 * failure block ran. Reroot and forced-logout hooks are installed in SetUp and cleared in
 * TearDown, so their counts belong to one test. The fixture's clock is moved with advance to fire
 * timeouts and delayed reroots, and waitFor pumps events until a condition holds.
 */
#include "service/XYNetworkAPI.h"

#include "platform/foundation/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

namespace {
// The request string that most tests script; the client appends it to the base URL.
const QString kGetIcon = QStringLiteral("act=api&ctrl=getIcon");

// What a caller's blocks saw, and what the HUDs showed while the failure block ran.
struct Calls
{
    int successes = 0;
    int failures = 0;
    JsonValue reply;
    QString error;
    // The progress HUD's kind at the moment the failure block ran. It shows whether the block runs
    // before the client changes the HUD.
    Hud::Kind progressDuringFailure = Hud::Kind::None;
    Hud::Kind messageDuringFailure = Hud::Kind::None;
    // True once either block has run; the waiting loops poll this.
    bool done() const { return successes + failures > 0; }
};
} // namespace

class XYNetworkAPITest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Both HUDs are dismissed so that state left by an earlier test cannot satisfy a kind
        // check.
        Hud::progress().dismiss();
        Hud::message().dismiss();
        Configuration::shared().set(QStringLiteral("baseUrl"), server_.baseUrl());
        // The hooks only count calls. TearDown installs empty hooks again, so the captured this is
        // not used after the fixture is gone.
        XYNetworkAPI::setRerootHook([this] { ++reroots_; });
        XYNetworkAPI::setForcedLogoutHook([this] { ++forcedLogouts_; });
    }

    void TearDown() override
    {
        XYNetworkAPI::setRerootHook({});
        XYNetworkAPI::setForcedLogoutHook({});
        // The reachability probe is reset because only the reachability test sets one.
        Reachability::setProbe({});
        AppTest::TearDown();
    }

    // Each call returns a new block bound to calls_, so tests that reset calls_ keep counting in
    // the same place.
    XYNetworkAPI::SuccessBlock recordSuccess()
    {
        return [this](const JsonValue& reply) {
            ++calls_.successes;
            calls_.reply = reply;
        };
    }

    XYNetworkAPI::FailureBlock recordFailure()
    {
        return [this](const QString& error) {
            ++calls_.failures;
            calls_.error = error;
            calls_.progressDuringFailure = Hud::progress().kind();
            calls_.messageDuringFailure = Hud::message().kind();
        };
    }

    // std::nullopt sends no body at all, as NoParametersSendNoBody checks.
    void post(const std::optional<QVariantMap>& parameters, const QString& requestString = kGetIcon)
    {
        XYNetworkAPI::sharedManager().postResultWithParameter(parameters, requestString, recordSuccess(),
                                                              recordFailure());
    }

    void postAndWait(const std::optional<QVariantMap>& parameters, const QString& requestString = kGetIcon)
    {
        post(parameters, requestString);
        // A failed ASSERT in a helper returns only from the helper; the calling test goes on, and
        // its own checks then fail on calls_.
        ASSERT_TRUE(waitFor([this] { return calls_.done(); }));
    }

    static bool repliesInFlight()
    {
        // Counts the QNetworkReply children of the shared HttpClient manager; an empty list is
        // taken to mean no request is in flight.
        return !HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty();
    }

    ScriptedServer server_;
    Calls calls_;
    int reroots_ = 0;
    int forcedLogouts_ = 0;
};

TEST_F(XYNetworkAPITest, ADecodedReplyReachesTheSuccessBlock)
{
    server_.setReply(kGetIcon, ScriptedServer::Reply::json(R"({"success": 1, "data": [], "msg": ""})"));
    Hud::progress().show();
    postAndWait(Times::GetParamDic());

    EXPECT_EQ(calls_.successes, 1);
    EXPECT_EQ(calls_.failures, 0);
    EXPECT_EQ(calls_.reply[QStringLiteral("success")].raw(), QJsonValue(1));
    EXPECT_TRUE(calls_.reply[QStringLiteral("data")].isList());
    // The caller decides what a reply means; the client leaves the HUD alone.
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress);
    ASSERT_EQ(server_.requestCount(), 1);
    EXPECT_EQ(server_.requests().first().requestString, kGetIcon);
    // The log names the full URL, which is the base URL followed by the request string.
    EXPECT_TRUE(logContains(QStringLiteral("url = ") + server_.baseUrl() + kGetIcon));
}

TEST_F(XYNetworkAPITest, HtmlPlainAndJavascriptRepliesAreDecodedToo)
{
    // Besides JSON, these three content types are also decoded as JSON.
    for (const char* type : {"text/html", "text/plain; charset=utf-8", "application/javascript"}) {
        SCOPED_TRACE(type);
        calls_ = {};
        // A success given as text stays text, so text() returns "1".
        server_.setReply(kGetIcon, ScriptedServer::Reply::with(type, R"({"success": "1"})"));
        postAndWait(std::nullopt);
        EXPECT_EQ(calls_.successes, 1);
        EXPECT_EQ(calls_.reply[QStringLiteral("success")].text(), QStringLiteral("1"));
    }
}

TEST_F(XYNetworkAPITest, AFailureReachesTheBlockFirstThenTheErrorHud)
{
    struct Case
    {
        const char* name;
        ScriptedServer::Reply reply;
        const char* error;
    };
    for (const Case& c : {
             // A 500 status fails even with a valid JSON body. A content type not on the list
             // fails, and the text names it. An accepted type with a body that is not JSON fails
             // with the decoder's message.
             Case{"status 500", ScriptedServer::Reply::json(R"({"success": 1})", 500),
                  "Request failed: internal server error (500)"},
             Case{"wrong type", ScriptedServer::Reply::with("text/xml", "{}"),
                  "Request failed: unacceptable content-type: text/xml"},
             Case{"not json", ScriptedServer::Reply::with("text/html", "<b>busy</b>"),
                  "未能读取数据，因为它的格式不正确。"},
         }) {
        SCOPED_TRACE(c.name);
        calls_ = {};
        server_.setReply(kGetIcon, c.reply);
        // Both HUDs show beforehand, so the test can see that the failure block runs while they
        // still show. Afterwards the progress HUD turns into the error and the message HUD is
        // hidden.
        Hud::progress().show(QStringLiteral("加载中"));
        Hud::message().showError(QStringLiteral("旧消息"));
        postAndWait(Times::GetParamDic());

        EXPECT_EQ(calls_.successes, 0);
        EXPECT_EQ(calls_.failures, 1);
        EXPECT_EQ(calls_.error, QString::fromUtf8(c.error));
        EXPECT_EQ(calls_.progressDuringFailure, Hud::Kind::Progress);
        EXPECT_EQ(calls_.messageDuringFailure, Hud::Kind::Error);
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Error);
        EXPECT_EQ(Hud::progress().text(), QString::fromUtf8(c.error));
        EXPECT_FALSE(Hud::message().isVisible());
    }
}

TEST_F(XYNetworkAPITest, AQuietFailureOnlyReachesItsBlock)
{
    server_.setReply(kGetIcon, ScriptedServer::Reply::json(R"({"success": 1})", 500));
    Hud::progress().show(QStringLiteral("加载中"));
    Hud::message().showInfo(QStringLiteral("已收藏"));
    // No target object is given, and FailureDisplay::None leaves both HUDs exactly as they were.
    XYNetworkAPI::sharedManager().postResultWithParameter(Times::GetParamDic(), kGetIcon, recordSuccess(),
                                                          recordFailure(), nullptr,
                                                          XYNetworkAPI::FailureDisplay::None);
    ASSERT_TRUE(waitFor([this] { return calls_.done(); }));
    // One more event pass lets any queued HUD change run before the HUDs are checked.
    processEvents();

    EXPECT_EQ(calls_.failures, 1);
    EXPECT_EQ(calls_.error, QStringLiteral("Request failed: internal server error (500)"));
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress);
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("加载中"));
    EXPECT_EQ(Hud::message().kind(), Hud::Kind::Info);
    EXPECT_EQ(Hud::message().text(), QStringLiteral("已收藏"));
}

TEST_F(XYNetworkAPITest, ARequestTimesOutAfterTwentySeconds)
{
    // never() holds the reply, so only the timeout can end the request.
    server_.setReply(kGetIcon, ScriptedServer::Reply::never());
    post(Times::GetParamDic());
    ASSERT_TRUE(waitFor([this] { return server_.requestCount() == 1; }));

    // One millisecond short of kTimeoutMs must not end the request; the last millisecond does.
    advance(XYNetworkAPI::kTimeoutMs - 1);
    EXPECT_FALSE(calls_.done());
    advance(1);
    ASSERT_TRUE(waitFor([this] { return calls_.done(); }));
    EXPECT_EQ(calls_.error, QStringLiteral("请求超时。"));
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Error);
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("请求超时。"));
}

TEST_F(XYNetworkAPITest, NoParametersSendNoBody)
{
    server_.setReply(QStringLiteral("act=api&ctrl=getstartpic"),
                     ScriptedServer::Reply::json(R"({"success": 1})"));
    postAndWait(std::nullopt, QStringLiteral("act=api&ctrl=getstartpic"));
    const ScriptedServer::Request& request = server_.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(request.body.isEmpty());
    // With no parameters, neither a body nor a content-type header is sent, though the method is
    // still POST.
    EXPECT_FALSE(request.headers.contains("content-type"));
}

TEST_F(XYNetworkAPITest, SignedFieldsArriveUnchangedWithTheTimeTheySign)
{
    clock().setNow(1700000000'000);
    server_.setReply(kGetIcon, ScriptedServer::Reply::json(R"({"success": 1})"));
    // The keyword holds characters that form encoding treats specially ("+", "&", "=", space,
    // non-ASCII), so the test shows they arrive exactly as given.
    postAndWait(Times::signedFields(
        {{QStringLiteral("keyword"), QStringLiteral("a+b&c=d 中文")}, {QStringLiteral("p"), 2}}));

    const ScriptedServer::Request& request = server_.requests().first();
    EXPECT_EQ(request.field(QStringLiteral("keyword")), QStringLiteral("a+b&c=d 中文"));
    EXPECT_EQ(request.field(QStringLiteral("p")), QStringLiteral("2"));
    EXPECT_EQ(request.field(QStringLiteral("time")), QStringLiteral("1700000000"));
    // MD5 of "kLq" + "keyworda+b&c=d 中文" + "p2" + "time1700000000" + "kLq", computed outside the app.
    EXPECT_EQ(request.field(QStringLiteral("sign")), QStringLiteral("c1f0ea33ed1913084c2fdb943a4ae53a"));
}

TEST_F(XYNetworkAPITest, TheTokenNeverReachesTheLog)
{
    const QString token = QStringLiteral("f0e1d2c3b4a5968778695a4b3c2d1e0f");
    LoginToken::store(token);
    // The token is also in the request string, so the URL line must mask it as well as the
    // parameters line.
    server_.setReply(QStringLiteral("act=api&ctrl=getUserInfo&token=") + token,
                     ScriptedServer::Reply::json(R"({"success": 1})"));
    postAndWait(Times::signedFields({{QStringLiteral("token"), LoginToken::read()}}),
                QStringLiteral("act=api&ctrl=getUserInfo&token=") + token);

    EXPECT_EQ(calls_.successes, 1);
    EXPECT_EQ(server_.requests().first().field(QStringLiteral("token")), token);
    EXPECT_TRUE(logContains(QStringLiteral("url = ")));
    EXPECT_TRUE(logContains(QStringLiteral("parameters = ")));
    // Every captured line is scanned, not only the url and parameters lines.
    for (const QString& line : logLines())
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

TEST_F(XYNetworkAPITest, AReplyAfterItsScreenIsGoneRunsNoBlock)
{
    // A bare QObject subclass stands in for a screen that owns the request.
    struct Screen : QObject
    {
        int replies = 0;
    };
    auto screen = std::make_unique<Screen>();
    Screen* target = screen.get();
    bool called = false;
    server_.setReply(kGetIcon, ScriptedServer::Reply::never());
    // The last argument ties the request to target; deleting target before the reply arrives must
    // stop both blocks.
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::GetParamDic(), kGetIcon,
        [&called, target](const JsonValue&) {
            called = true;
            ++target->replies;
        },
        [&called, target](const QString&) {
            called = true;
            ++target->replies;
        },
        target);
    ASSERT_TRUE(waitFor([this] { return server_.requestCount() == 1; }));

    // The screen is destroyed while the reply is held, and only then is the reply released: a
    // screen closed mid-request.
    screen.reset();
    server_.answerHeld(kGetIcon, ScriptedServer::Reply::json(R"({"success": 1})"));
    // Waits until the reply object is gone, so a missing call cannot just be a late reply.
    ASSERT_TRUE(waitFor([] { return !repliesInFlight(); }));
    EXPECT_FALSE(called);
}

TEST_F(XYNetworkAPITest, CancelAllRequestOnlyDismissesTheHud)
{
    server_.setReply(kGetIcon, ScriptedServer::Reply::never());
    Hud::progress().show();
    post(Times::GetParamDic());
    ASSERT_TRUE(waitFor([this] { return server_.requestCount() == 1; }));

    // cancelAllRequest only hides the progress HUD. The held request still completes and its
    // success block runs.
    XYNetworkAPI::cancelAllRequest();
    EXPECT_FALSE(Hud::progress().isVisible());
    server_.answerHeld(kGetIcon, ScriptedServer::Reply::json(R"({"success": 1})"));
    ASSERT_TRUE(waitFor([this] { return calls_.done(); }));
    EXPECT_EQ(calls_.successes, 1);
}

TEST_F(XYNetworkAPITest, QueryFinishTipShowsTheMessageAndLogsOutWhenTold)
{
    const QString elsewhere = QStringLiteral("您的账号在其他终端登陆，请重新登陆！");
    const QString loginFirst = QStringLiteral("请先登录");
    struct Case
    {
        QString msg;
        bool loggedIn;
        bool loginAgainWithinTwoSeconds;
        int reroots;
        int forcedLogouts;
        bool tokenKept;
    };
    for (const Case& c : {
             // Each case gives msg, whether logged in, whether a new token is stored within two
             // seconds, then expected reroots, forced logouts and whether a token remains.
             // loginFirst reroots only when logged out. elsewhere calls the forced-logout hook at
             // once, removes the token and reroots after two seconds, unless a new token is stored
             // before then. Any other message only shows the HUD.
             Case{loginFirst, false, false, 1, 0, false},
             Case{loginFirst, true, false, 0, 0, true},
             Case{elsewhere, true, false, 1, 1, false},
             Case{elsewhere, true, true, 0, 1, true},
             Case{QStringLiteral("服务器繁忙"), false, false, 0, 0, false},
             Case{QStringLiteral("服务器繁忙"), true, false, 0, 0, true},
         }) {
        SCOPED_TRACE(c.msg.toStdString() + (c.loggedIn ? " logged in" : " logged out") +
                     (c.loginAgainWithinTwoSeconds ? ", logs in again" : ""));
        reroots_ = 0;
        forcedLogouts_ = 0;
        if (c.loggedIn)
            LoginToken::store(QStringLiteral("tok-before"));
        else
            LoginToken::remove();
        Hud::progress().show();

        // Every msg is shown in the error message HUD and the progress HUD is hidden, before any
        // timer runs.
        XYNetworkAPI::queryFinishTip(
            JsonValue(QJsonObject{{QStringLiteral("success"), 0}, {QStringLiteral("msg"), c.msg}}));
        EXPECT_EQ(Hud::message().kind(), Hud::Kind::Error);
        EXPECT_EQ(Hud::message().text(), c.msg);
        EXPECT_FALSE(Hud::progress().isVisible());
        EXPECT_EQ(forcedLogouts_, c.forcedLogouts);

        // The clock moves 1000 ms and then 999 ms, so no reroot happens before 2000 ms; the last
        // millisecond fires it. A token stored at 1000 ms stops it.
        advance(1000);
        if (c.loginAgainWithinTwoSeconds)
            LoginToken::store(QStringLiteral("tok-after"));
        advance(999);
        EXPECT_EQ(reroots_, 0);
        advance(1);
        EXPECT_EQ(reroots_, c.reroots);
        EXPECT_EQ(LoginToken::isLoggedIn(), c.tokenKept);
    }
}

// A service that has ended the stored token (a password reset, 30 days gone by) refuses every request
// that carries it; that ends the login as a forced logout does, before the caller hears the refusal.
TEST_F(XYNetworkAPITest, ALoginFirstRefusalOfTheStoredTokenEndsTheLogin)
{
    const QString stored = QStringLiteral("tok-now");
    const QByteArray loginFirst = R"({"success": 0, "msg": "请先登录"})";
    struct Case
    {
        const char* name;
        std::optional<QString> sent;
        QByteArray reply;
        bool ends;
    };
    for (const Case& c : {
             // The login ends only for a loginFirst refusal, with success as number or text zero,
             // of a request carrying exactly the stored token. No token field, a blank token,
             // another token, another message or a success leaves the login in place.
             Case{"the stored token", stored, loginFirst, true},
             Case{"refused as a text", stored, R"({"success": "0", "msg": "请先登录"})", true},
             Case{"no token field", std::nullopt, loginFirst, false},
             Case{"a blank token", QStringLiteral(""), loginFirst, false},
             Case{"an earlier login's token", QStringLiteral("tok-before"), loginFirst, false},
             Case{"another refusal", stored, R"({"success": 0, "msg": "服务器繁忙"})", false},
             Case{"a success", stored, R"({"success": 1, "msg": "请先登录"})", false},
         }) {
        SCOPED_TRACE(c.name);
        calls_ = {};
        reroots_ = 0;
        forcedLogouts_ = 0;
        Hud::message().dismiss();
        LoginToken::store(stored);
        server_.setReply(kGetIcon, ScriptedServer::Reply::json(c.reply));
        // Records the login state as the caller saw it, so a row that ends the login proves the
        // ending came before the block ran.
        bool loggedInWhenHeard = true;
        XYNetworkAPI::sharedManager().postResultWithParameter(
            Times::signedFields(c.sent ? QVariantMap{{QStringLiteral("token"), *c.sent}} : QVariantMap{}),
            kGetIcon,
            [&](const JsonValue&) {
                ++calls_.successes;
                loggedInWhenHeard = LoginToken::isLoggedIn();
            },
            recordFailure());
        ASSERT_TRUE(waitFor([this] { return calls_.done(); }));

        // A refusal is still a decoded reply, so the success block runs for every row.
        EXPECT_EQ(calls_.successes, 1) << "the caller still hears the reply";
        EXPECT_EQ(loggedInWhenHeard, !c.ends);
        EXPECT_EQ(LoginToken::isLoggedIn(), !c.ends);
        EXPECT_EQ(forcedLogouts_, c.ends ? 1 : 0);
        EXPECT_EQ(Hud::message().isVisible(), c.ends);
        if (c.ends) {
            EXPECT_EQ(Hud::message().text(), QStringLiteral("请先登录"));
        }
        // After kRerootCheckDelayMs, the reroot hook has run once, and only in rows that ended the
        // login.
        advance(XYNetworkAPI::kRerootCheckDelayMs);
        EXPECT_EQ(reroots_, c.ends ? 1 : 0);
    }
}

TEST_F(XYNetworkAPITest, AnEndedLoginEndsEvenWhenItsScreenIsGone)
{
    LoginToken::store(QStringLiteral("tok-now"));
    auto screen = std::make_unique<QObject>();
    bool called = false;
    server_.setReply(kGetIcon, ScriptedServer::Reply::never());
    XYNetworkAPI::sharedManager().postResultWithParameter(
        Times::signedFields({{QStringLiteral("token"), LoginToken::read()}}), kGetIcon,
        [&called](const JsonValue&) { called = true; }, [&called](const QString&) { called = true; },
        screen.get());
    ASSERT_TRUE(waitFor([this] { return server_.requestCount() == 1; }));

    // Ending the login does not depend on the target object. With the screen gone no block runs,
    // yet the token is removed, the forced-logout hook runs and the reroot follows.
    screen.reset();
    server_.answerHeld(kGetIcon, ScriptedServer::Reply::json(R"({"success": 0, "msg": "请先登录"})"));
    ASSERT_TRUE(waitFor([] { return !repliesInFlight(); }));
    // One more event pass lets work queued after the reply's deletion run before the checks.
    processEvents();
    EXPECT_FALSE(called);
    EXPECT_FALSE(LoginToken::isLoggedIn());
    EXPECT_EQ(forcedLogouts_, 1);
    advance(XYNetworkAPI::kRerootCheckDelayMs);
    EXPECT_EQ(reroots_, 1);
}

TEST_F(XYNetworkAPITest, GetSendsTheParametersInTheQueryAndLeavesTheHud)
{
    const QString expected = kGetIcon + QStringLiteral("&type=5");
    // GET puts the parameters into the query after the request string, so the script is keyed on
    // "&type=5". A 500 status still leaves the progress HUD as it was.
    server_.setReply(expected, ScriptedServer::Reply::json(R"({"success": 1})", 500));
    Hud::progress().show();
    XYNetworkAPI::sharedManager().getResultWithParameter({{QStringLiteral("type"), 5}}, kGetIcon,
                                                         recordSuccess(), recordFailure());
    ASSERT_TRUE(waitFor([this] { return calls_.done(); }));
    EXPECT_EQ(server_.requests().first().method, "GET");
    EXPECT_EQ(calls_.failures, 1);
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress);
}

TEST_F(XYNetworkAPITest, ImagesUploadAsNumberedJpegParts)
{
    // Spaces and non-ASCII characters in the given URL are sent percent-encoded as UTF-8, so the
    // script is keyed on the encoded form.
    server_.setReply(QStringLiteral("act=up&name=%E5%A4%B4%20%E5%83%8F"), ScriptedServer::Reply::json("{}"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    XYNetworkAPI::sharedManager().upImageWithParameter(
        {{QStringLiteral("uid"), 7}}, {red, blue}, server_.baseUrl() + QStringLiteral("act=up&name=头 像"),
        recordSuccess(), recordFailure());
    ASSERT_TRUE(waitFor([this] { return calls_.done(); }));
    EXPECT_EQ(calls_.successes, 1);

    const QList<ScriptedServer::Part> parts = server_.requests().first().parts;
    // Parameters come first as plain parts. Then there is one part per image, named image1, image2
    // in order, each with file name "image" and type image/jpg.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts.at(0).name, QStringLiteral("uid"));
    EXPECT_EQ(parts.at(0).data, "7");
    for (int i : {1, 2}) {
        EXPECT_EQ(parts.at(i).name, QStringLiteral("image%1").arg(i));
        EXPECT_EQ(parts.at(i).fileName, QStringLiteral("image"));
        EXPECT_EQ(parts.at(i).contentType, "image/jpg");
        // Decoding each JPEG and comparing sizes shows that each part holds its own image, in
        // order.
        EXPECT_EQ(QImage::fromData(parts.at(i).data, "JPEG").size(), (i == 1 ? red : blue).size());
    }
}

TEST_F(XYNetworkAPITest, NetworkFailureTextDependsOnReachability)
{
    struct Case
    {
        Reachability::Status status;
        const char* text;
        bool exists;
    };
    // Unknown and NotReachable both count as no network and give the check-network text; either
    // reachable status gives the server-error text.
    for (const Case& c : {Case{Reachability::Status::Unknown, "请检查网络...", false},
                          Case{Reachability::Status::NotReachable, "请检查网络...", false},
                          Case{Reachability::Status::ReachableViaWiFi, "服务器错误", true},
                          Case{Reachability::Status::ReachableViaWWAN, "服务器错误", true}}) {
        SCOPED_TRACE(c.text);
        // The probe replaces the real reachability check. It captures c by reference, which holds
        // because queryFail and isExistenceNetwork are called within the same iteration.
        Reachability::setProbe([&c](const QString&) { return c.status; });
        XYNetworkAPI::queryFail();
        EXPECT_EQ(Hud::message().kind(), Hud::Kind::Error);
        EXPECT_EQ(Hud::message().text(), QString::fromUtf8(c.text));
        EXPECT_EQ(XYNetworkAPI::isExistenceNetwork(), c.exists);
    }
}

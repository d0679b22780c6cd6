/*
 * Drives the HTTP client against a local scripted server. Form posts and GET queries must arrive
 * exactly as given, and a reply passes only with a success status, an accepted content-type and a
 * JSON body. Refused connections, timeouts and multipart uploads each must give their expected
 * outcome. Each request reports through one of two callbacks, and expectOutcome wraps both around
 * one shared Outcome that waitFor polls. The last test checks that a reply arriving after its
 * context object is destroyed runs neither callback.
 */
#include "platform/net/HttpClient.h"

#include "support/AppTest.h"
#include "support/ScriptedServer.h"

#include <QImage>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

namespace {
// body stays Undefined unless success ran, and error stays a null string unless failure ran, so a
// test can tell which callback fired.
struct Outcome
{
    bool done = false;
    QJsonValue body{QJsonValue::Undefined};
    QString error;
};
} // namespace

class HttpClientTest : public AppTest
{
protected:
    // The request string is appended directly to the server's base address, so it becomes the path
    // and query the server records.
    QUrl address(const QString& requestString) const { return QUrl(server_.baseUrl() + requestString); }

    // Callbacks that record into an outcome the test can wait on.
    std::shared_ptr<Outcome> expectOutcome(HttpClient::Success& success, HttpClient::Failure& failure)
    {
        // Shared ownership keeps the outcome alive for callbacks that run after this helper
        // returns, or that never run at all.
        auto outcome = std::make_shared<Outcome>();
        success = [outcome](const QJsonValue& body) {
            outcome->done = true;
            outcome->body = body;
        };
        failure = [outcome](const QString& error) {
            outcome->done = true;
            outcome->error = error;
        };
        return outcome;
    }

    // Posts and blocks until either callback has run. A failed wait is recorded as a test failure,
    // but the outcome is still returned, with done false.
    Outcome post(const QString& requestString, const std::optional<HttpClient::Fields>& fields)
    {
        HttpClient::Success success;
        HttpClient::Failure failure;
        const auto outcome = expectOutcome(success, failure);
        client_.post(address(requestString), fields, nullptr, success, failure);
        EXPECT_TRUE(waitFor([&] { return outcome->done; }));
        return *outcome;
    }

    // Any QNetworkReply still parented to the shared manager means a request has not finished.
    static bool repliesInFlight()
    {
        return !HttpClient::sharedManager().findChildren<QNetworkReply*>().isEmpty();
    }

    ScriptedServer server_;
    HttpClient client_;
};

TEST_F(HttpClientTest, FormFieldsArriveExactlyAsGiven)
{
    server_.setReply(QStringLiteral("act=api&ctrl=search"), ScriptedServer::Reply::json(R"({"success":1})"));
    // The values hold +, &, =, a space, non-ASCII text and an already-encoded %20, and one key
    // holds the form's own special characters with an empty value, so any missing or doubled
    // encoding would change what the server decodes.
    const HttpClient::Fields fields{{QStringLiteral("keyword"), QStringLiteral("a+b&c=d 中文%20")},
                                    {QStringLiteral("k&=+"), QStringLiteral("")},
                                    {QStringLiteral("p"), QStringLiteral("2")}};
    const Outcome outcome = post(QStringLiteral("act=api&ctrl=search"), fields);

    EXPECT_TRUE(outcome.error.isNull()) << outcome.error.toStdString();
    EXPECT_EQ(outcome.body.toObject().value(QStringLiteral("success")).toInt(), 1);
    ASSERT_EQ(server_.requestCount(), 1);
    const ScriptedServer::Request& request = server_.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.requestString, QStringLiteral("act=api&ctrl=search"));
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    // The fields the server decoded must equal the given fields exactly.
    EXPECT_EQ(request.formFields, fields);
}

TEST_F(HttpClientTest, NoFieldsSendNeitherBodyNorContentType)
{
    server_.setReply(QStringLiteral("act=api&ctrl=getstartpic"), ScriptedServer::Reply::json("{}"));
    // The first post passes no fields and the second an empty list. Each waits for its reply, so
    // the two requests are recorded in this order.
    post(QStringLiteral("act=api&ctrl=getstartpic"), std::nullopt);
    post(QStringLiteral("act=api&ctrl=getstartpic"), HttpClient::Fields{});

    ASSERT_EQ(server_.requestCount(), 2);
    EXPECT_TRUE(server_.requests().at(0).body.isEmpty());
    EXPECT_FALSE(server_.requests().at(0).headers.contains("content-type"));
    // An empty field list is still a form, only an empty one.
    EXPECT_EQ(server_.requests().at(1).header("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, RepliesThatAreNotAcceptedJsonFail)
{
    // Two types are accepted, and the cases below show that the match ignores parameters after a
    // semicolon and the letter case of the type.
    client_.setAcceptableContentTypes({QStringLiteral("text/html"), QStringLiteral("application/json")});
    struct Case
    {
        const char* name;
        ScriptedServer::Reply reply;
        const char* error; // empty: success
    };
    // A JSON array counts as success too, and a failing status wins even over an acceptable JSON
    // body.
    for (const Case& c : {
             Case{"json", ScriptedServer::Reply::json(R"({"success":1})"), ""},
             Case{"list", ScriptedServer::Reply::json(R"([1,2])"), ""},
             Case{"html with charset", ScriptedServer::Reply::with("text/html; charset=UTF-8", "{}"), ""},
             Case{"upper-case type", ScriptedServer::Reply::with("Application/JSON", "{}"), ""},
             Case{"status 500", ScriptedServer::Reply::json(R"({"success":1})", 500),
                  "Request failed: internal server error (500)"},
             Case{"status 404", ScriptedServer::Reply::with("text/html", "gone", 404),
                  "Request failed: not found (404)"},
             Case{"wrong type", ScriptedServer::Reply::with("text/xml", "{}"),
                  "Request failed: unacceptable content-type: text/xml"},
             Case{"no type", ScriptedServer::Reply::with("", "{}"),
                  "Request failed: unacceptable content-type: "},
             Case{"not json", ScriptedServer::Reply::with("text/html", "<html>oops</html>"),
                  "未能读取数据，因为它的格式不正确。"},
             Case{"empty body", ScriptedServer::Reply::json(""), "未能读取数据，因为它的格式不正确。"},
         }) {
        SCOPED_TRACE(c.name);
        // Each case gets its own request string, with the name percent-encoded because names
        // contain spaces.
        const QString requestString =
            QStringLiteral("case=") + QString::fromLatin1(QUrl::toPercentEncoding(c.name));
        server_.setReply(requestString, c.reply);
        const Outcome outcome = post(requestString, HttpClient::Fields{});
        EXPECT_EQ(outcome.error, QString::fromUtf8(c.error));
        // On every failing case the success callback must not have run, so body stays Undefined;
        // on success, body holds the parsed value.
        EXPECT_EQ(outcome.body.isUndefined(), *c.error != '\0');
    }
}

TEST_F(HttpClientTest, ARefusedConnectionFailsWithReadableText)
{
    HttpClient::Success success;
    HttpClient::Failure failure;
    const auto outcome = expectOutcome(success, failure);
    // Port 1 on loopback has no listener.
    client_.post(QUrl(QStringLiteral("http://127.0.0.1:1/?act=x")), HttpClient::Fields{}, nullptr, success,
                 failure);
    ASSERT_TRUE(waitFor([&] { return outcome->done; }));
    EXPECT_EQ(outcome->error, QStringLiteral("未能连接到服务器。"));
}

TEST_F(HttpClientTest, TimesOutOnTheProcessClock)
{
    // Twenty seconds; the scripted reply never answers, so only the timeout can end this request.
    client_.setTimeoutMs(20000);
    server_.setReply(QStringLiteral("act=slow"), ScriptedServer::Reply::never());
    HttpClient::Success success;
    HttpClient::Failure failure;
    const auto outcome = expectOutcome(success, failure);
    client_.post(address(QStringLiteral("act=slow")), HttpClient::Fields{}, nullptr, success, failure);
    // Waiting until the server has seen the request ensures the request is under way before the
    // clock is advanced.
    ASSERT_TRUE(waitFor([&] { return server_.requestCount() == 1; }));

    // At 19999 ms, one short of the timeout, nothing may have fired; the last millisecond reaches
    // 20000 and the failure follows.
    advance(19999);
    EXPECT_FALSE(outcome->done);
    advance(1);
    ASSERT_TRUE(waitFor([&] { return outcome->done; }));
    EXPECT_EQ(outcome->error, QStringLiteral("请求超时。"));
    EXPECT_TRUE(outcome->body.isUndefined());
}

TEST_F(HttpClientTest, GetAppendsTheFieldsToTheQuery)
{
    // The non-ASCII character is sent as percent-encoded UTF-8 and + as %2B, so the server does
    // not read it as a space. The fields follow the existing query in the order given.
    const QString expected = QStringLiteral("act=api&ctrl=x&q=%E4%B8%AD%2B1&p=2");
    server_.setReply(expected, ScriptedServer::Reply::json("{}"));
    HttpClient::Success success;
    HttpClient::Failure failure;
    const auto outcome = expectOutcome(success, failure);
    client_.get(address(QStringLiteral("act=api&ctrl=x")),
                {{QStringLiteral("q"), QStringLiteral("中+1")}, {QStringLiteral("p"), QStringLiteral("2")}},
                nullptr, success, failure);
    ASSERT_TRUE(waitFor([&] { return outcome->done; }));
    EXPECT_TRUE(outcome->error.isNull()) << outcome->error.toStdString();
    EXPECT_EQ(server_.requests().first().method, "GET");
    EXPECT_EQ(server_.requests().first().requestString, expected);
}

TEST_F(HttpClientTest, APageLoadsWhateverItsContentTypeButNotOnAFailedStatus)
{
    struct Case
    {
        const char* name;
        ScriptedServer::Reply reply;
        const char* error; // empty: loaded
    };
    for (const Case& c : {
             Case{"html", ScriptedServer::Reply::with("text/html; charset=utf-8", "<html></html>"), ""},
             Case{"no type", ScriptedServer::Reply::with("", ""), ""},
             Case{"status 404", ScriptedServer::Reply::with("text/html", "gone", 404),
                  "Request failed: not found (404)"},
         }) {
        SCOPED_TRACE(c.name);
        const QString requestString =
            QStringLiteral("page=") + QString::fromLatin1(QUrl::toPercentEncoding(c.name));
        server_.setReply(requestString, c.reply);
        bool loaded = false;
        QString error;
        // getPage's success callback takes no body, because a page is judged only by its status;
        // even an empty body with no content-type loads.
        client_.getPage(
            address(requestString), nullptr, [&] { loaded = true; },
            [&](const QString& description) { error = description; });
        ASSERT_TRUE(waitFor([&] { return loaded || !error.isNull(); }));
        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_EQ(server_.requests().last().method, "GET");
    }
}

TEST_F(HttpClientTest, MultipartSendsFieldsThenFiles)
{
    server_.setReply(QStringLiteral("act=upload"), ScriptedServer::Reply::json("{}"));
    HttpClient::Success success;
    HttpClient::Failure failure;
    const auto outcome = expectOutcome(success, failure);
    // Twelve bytes including a zero, 0xff, a CRLF and a boundary-like run of dashes, so the part
    // must be carried as raw binary.
    const QByteArray bytes("\x00\xff\r\n--binary", 12);
    client_.postMultipart(
        address(QStringLiteral("act=upload")), {{QStringLiteral("uid"), QStringLiteral("七")}},
        {{QStringLiteral("image1"), QStringLiteral("image"), QStringLiteral("image/jpg"), bytes}}, nullptr,
        success, failure);
    ASSERT_TRUE(waitFor([&] { return outcome->done; }));
    const QList<ScriptedServer::Part> parts = server_.requests().first().parts;
    // Fields come before files, so the uid part is first and the image second.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(0).name, QStringLiteral("uid"));
    EXPECT_EQ(parts.at(0).data, QStringLiteral("七").toUtf8());
    EXPECT_EQ(parts.at(1).name, QStringLiteral("image1"));
    EXPECT_EQ(parts.at(1).fileName, QStringLiteral("image"));
    EXPECT_EQ(parts.at(1).contentType, "image/jpg");
    EXPECT_EQ(parts.at(1).data, bytes);
}

// Run under AddressSanitizer, a callback that reached the deleted screen would be a use after free.
TEST_F(HttpClientTest, AReplyAfterItsContextIsGoneRunsNoCallback)
{
    struct Screen : QObject
    {
        int replies = 0;
    };
    auto screen = std::make_unique<Screen>();
    Screen* target = screen.get();
    bool called = false;
    server_.setReply(QStringLiteral("act=held"), ScriptedServer::Reply::never());
    // Both callbacks capture the raw target pointer and no guard, so only the client's check of
    // the context can keep them from running.
    client_.post(
        address(QStringLiteral("act=held")), HttpClient::Fields{}, target,
        [&called, target](const QJsonValue&) {
            called = true;
            ++target->replies;
        },
        [&called, target](const QString&) {
            called = true;
            ++target->replies;
        });
    ASSERT_TRUE(waitFor([&] { return server_.requestCount() == 1; }));

    // The context dies while the request is held, and only then is the reply released.
    screen.reset();
    server_.answerHeld(QStringLiteral("act=held"), ScriptedServer::Reply::json("{}"));
    // The wait ends once the reply has finished and left the manager, by which point any callback
    // would already have run.
    ASSERT_TRUE(waitFor([] { return !repliesInFlight(); }));
    EXPECT_FALSE(called);
}

/*
 * Checks that FaultSwitches reads each "<request>=<fault>" spec into a FaultPlan, which it looks
 * up by RequestKey, and that a running sandbox server applies those plans to its answers. The
 * plain tests call add() and read the result back with planFor(). The fixture tests start the
 * server with a list of specs, send signed posts, and then inspect the reply, the request log and
 * the fixture's fake clock. Delay faults are timed on that clock. The held answer leaves only once
 * advance() has moved past the delay. It is dropped if the client disconnects or the server stops
 * first.
 */
#include "sandbox/core/FaultSwitches.h"

#include "SandboxServerFixture.h"
#include "service/Times.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>

namespace {
const QString kGetCates = QStringLiteral("act=api&ctrl=getCates");
const QString kGetIcon = QStringLiteral("act=api&ctrl=getIcon");

// Builds the lookup key with RequestKey::fromString so that each test can name a request as a
// plain string. The getCates case needs this: its spec lists the parameters in another order and
// still matches "act=api&ctrl=getCates".
FaultPlan planOf(const FaultSwitches& faults, const char* request)
{
    return faults.planFor(RequestKey::fromString(QLatin1String(request)));
}
} // namespace

TEST(FaultSwitches, ReadsTheRequestStringAndTheFaultFromOneSpec)
{
    struct Case
    {
        const char* spec;
        const char* request;
        qint64 delayMs;
        bool status500;
        bool notJson;
        bool flip;
        std::optional<QString> msg;
    };
    // Delays are written in seconds and stored in milliseconds, so "delay:25" gives 25000 and
    // "delay:0.25" gives 250. The msg case shows that a message keeps an '=' and a space of its
    // own and still stays whole.
    for (const Case& c : {
             Case{"act=api&ctrl=getIcon=delay:25", "act=api&ctrl=getIcon", 25000, false, false, false, {}},
             Case{"act=api&ctrl=getIcon=delay:0.25", "act=api&ctrl=getIcon", 250, false, false, false, {}},
             Case{"mod=appapi&act=appset&ctrl=getset=status500",
                  "mod=appapi&act=appset&ctrl=getset",
                  0,
                  true,
                  false,
                  false,
                  {}},
             Case{"ctrl=getCates&act=api=notjson", "act=api&ctrl=getCates", 0, false, true, false, {}},
             Case{"act=api&ctrl=getstartpic=successtype",
                  "act=api&ctrl=getstartpic",
                  0,
                  false,
                  false,
                  true,
                  {}},
             Case{"act=api&ctrl=getCates=msg:a=b 请先登录", "act=api&ctrl=getCates", 0, false, false, false,
                  QStringLiteral("a=b 请先登录")},
         }) {
        SCOPED_TRACE(c.spec);
        FaultSwitches faults;
        QString error;
        ASSERT_TRUE(faults.add(QString::fromUtf8(c.spec), &error)) << error.toStdString();
        const FaultPlan plan = planOf(faults, c.request);
        EXPECT_EQ(plan.delayMs, c.delayMs);
        EXPECT_EQ(plan.status500, c.status500);
        EXPECT_EQ(plan.notJson, c.notJson);
        EXPECT_EQ(plan.flipSuccessType, c.flip);
        EXPECT_EQ(plan.msg, c.msg);
        // A request named by no spec gets an empty plan, so a fault stays on its own request.
        EXPECT_TRUE(planOf(faults, "act=api&ctrl=other").isEmpty());
    }
}

TEST(FaultSwitches, RefusesSpecsWithoutARequestOrAKnownFault)
{
    // The refused specs are: a spec with no fault part, an unknown fault name, a single-word
    // request, a delay that is not a number, a negative delay, an empty message, and an empty
    // request.
    for (const char* spec : {"act=api&ctrl=getIcon", "act=api&ctrl=getIcon=explode", "getIcon=notjson",
                             "act=api&ctrl=getIcon=delay:soon", "act=api&ctrl=getIcon=delay:-1",
                             "act=api&ctrl=getIcon=msg:", "=status500"}) {
        FaultSwitches faults;
        QString error;
        EXPECT_FALSE(faults.add(QLatin1String(spec), &error)) << spec;
        // The error text must quote the rejected spec back word for word.
        EXPECT_TRUE(error.contains(QLatin1String(spec))) << spec;
    }
}

TEST(FaultSwitches, FaultsForOneRequestCombine)
{
    FaultSwitches faults;
    QString error;
    // A second spec for the same request merges into the same plan and does not replace the first
    // one.
    ASSERT_TRUE(faults.add(QStringLiteral("act=api&ctrl=getIcon=delay:3"), &error));
    ASSERT_TRUE(faults.add(QStringLiteral("act=api&ctrl=getIcon=msg:请先登录"), &error));

    const FaultPlan plan = planOf(faults, "act=api&ctrl=getIcon");
    EXPECT_EQ(plan.delayMs, 3000);
    EXPECT_EQ(plan.msg, QStringLiteral("请先登录"));
    // describe() gives the merged faults as one comma-separated text, the same form that fault=...
    // shows in the request log.
    EXPECT_EQ(plan.describe(), QStringLiteral("delay:3,msg:请先登录"));
}

class FaultAnswersTest : public SandboxServerFixture
{
};

TEST_F(FaultAnswersTest, EachFaultChangesOnlyTheAnswersOfItsRequest)
{
    struct Case
    {
        const char* fault;
        const char* request;
        std::function<void(const SandboxReply&)> check;
    };
    // Returns a check for a normal 200 answer whose "success" field equals the given JSON value,
    // compared by type as well as by value.
    const auto successIs = [](QJsonValue expected) {
        return [expected](const SandboxReply& reply) {
            EXPECT_EQ(reply.status, 200);
            EXPECT_EQ(reply.json()[QStringLiteral("success")], expected);
        };
    };
    for (const Case& c : {
             Case{"status500", "act=api&ctrl=getCates",
                  [](const SandboxReply& reply) {
                      EXPECT_EQ(reply.status, 500);
                      EXPECT_EQ(reply.contentType, "text/html; charset=utf-8");
                      EXPECT_TRUE(reply.body.contains("<html"));
                  }},
             Case{"notjson", "act=api&ctrl=getCates",
                  [](const SandboxReply& reply) {
                      EXPECT_EQ(reply.status, 200);
                      EXPECT_EQ(reply.contentType, "application/json; charset=utf-8");
                      QJsonParseError error;
                      QJsonDocument::fromJson(reply.body, &error);
                      EXPECT_NE(error.error, QJsonParseError::NoError);
                  }},
             Case{"successtype", "act=api&ctrl=getCates", successIs(QStringLiteral("1"))},
             Case{"successtype", "act=api&ctrl=getstartpic", successIs(1)},
             Case{"msg:您的账号在其他终端登陆，请重新登陆！", "act=api&ctrl=getCates",
                  [](const SandboxReply& reply) {
                      // A msg fault also forces "success" to 0 next to the given message.
                      EXPECT_EQ(reply.json()[QStringLiteral("success")], 0);
                      EXPECT_EQ(reply.json()[QStringLiteral("msg")].toString(),
                                QStringLiteral("您的账号在其他终端登陆，请重新登陆！"));
                  }},
         }) {
        SCOPED_TRACE(c.fault);
        const QString request = QString::fromUtf8(c.request);
        // Each case also switches on status500 for getIcon. The tested request must still show
        // only its own fault.
        startServer({request + u'=' + QString::fromUtf8(c.fault), kGetIcon + QStringLiteral("=status500")});
        c.check(client().postSigned(request, {{QStringLiteral("type"), 5}}));
        // The server's log line for the request ends with " fault=" followed by the spec's fault
        // text.
        EXPECT_TRUE(requestLogContains(QStringLiteral(" fault=") + QString::fromUtf8(c.fault)));
    }
}

TEST_F(FaultAnswersTest, AnotherRequestIsAnsweredAsUsual)
{
    startServer({kGetIcon + QStringLiteral("=status500")});

    const SandboxReply reply = client().postSigned(kGetCates, {{QStringLiteral("type"), 5}});

    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json()[QStringLiteral("success")], 1);
}

TEST_F(FaultAnswersTest, DelayHoldsTheAnswerBackUntilTheClockHasPassedIt)
{
    startServer({kGetIcon + QStringLiteral("=delay:25")});
    // startPost returns the open QNetworkReply without waiting, so the test can watch it while the
    // server holds the answer back.
    QNetworkReply* reply = client().startPost(kGetIcon, SandboxTestClient::formBody(Times::GetParamDic()));
    // The log line is written when the request arrives, before the delay runs out, and it already
    // shows the status and the fault.
    ASSERT_TRUE(waitFor([&] { return !requestLog().isEmpty(); }));
    EXPECT_EQ(requestLog().last(),
              QStringLiteral("POST act=api&ctrl=getIcon 200 time=ok sign=ok fault=delay:25"));

    // 24,999 ms is one millisecond short of the 25 s delay. processEvents lets any timer that
    // fired run, and the reply must still be open after that.
    advance(24'999);
    processEvents();
    EXPECT_FALSE(reply->isFinished());

    // The last millisecond reaches 25,000 ms and releases the ordinary getIcon answer with its 10
    // items.
    advance(1);
    const SandboxReply answer = SandboxTestClient::waitFor(reply);
    ASSERT_TRUE(answer.finished);
    EXPECT_EQ(answer.json()[QStringLiteral("success")], 1);
    EXPECT_EQ(answer.json()[QStringLiteral("data")].toArray().size(), 10);
}

TEST_F(FaultAnswersTest, DelayedAnswerIsDroppedWhenTheClientHasGone)
{
    startServer({kGetIcon + QStringLiteral("=delay:25")});
    QNetworkReply* reply = client().startPost(kGetIcon, SandboxTestClient::formBody(Times::GetParamDic()));
    ASSERT_TRUE(waitFor([&] { return !requestLog().isEmpty(); }));

    reply->abort();
    reply->deleteLater();
    // The server's open connections are found as QTcpSocket children of the server object.
    const auto serverSockets = [&] { return server().findChildren<QTcpSocket*>(); };
    // Waits until no server socket is still connected, so the server has seen the disconnect
    // before the delay runs out.
    ASSERT_TRUE(waitFor([&] {
        const auto sockets = serverSockets();
        return std::none_of(sockets.cbegin(), sockets.cend(), [](QTcpSocket* socket) {
            return socket->state() == QAbstractSocket::ConnectedState;
        });
    }));
    // The held answer fires here, finds its client gone, and logs that instead of writing a reply.
    advance(25'000);

    EXPECT_TRUE(requestLog().last().endsWith(QStringLiteral("(not answered: the client has gone)")));
}

TEST_F(FaultAnswersTest, HeldBackAnswersDieWithTheServer)
{
    startServer({kGetIcon + QStringLiteral("=delay:25")});
    client().startPost(kGetIcon, SandboxTestClient::formBody(Times::GetParamDic()));
    ASSERT_TRUE(waitFor([&] { return !requestLog().isEmpty(); }));

    // Stopping the server must cancel the held answer's timer, which leaves the fake clock with
    // nothing pending.
    stopServer();

    EXPECT_EQ(clock().pendingCount(), 0);
}

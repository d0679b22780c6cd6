/*
 * Drives the sandbox's /simulator/push route and checks what arrives on a local socket named for
 * an app's data folder. The delivery test listens on that socket with a QLocalServer before
 * starting the server and pushing, so the route has something to connect to. It then reads the
 * message until the sender closes. The route's reply carries a sent flag, which must be false when
 * no folder is set or nothing listens there.
 */
#include "SandboxServerFixture.h"
#include "platform/foundation/SimulatorSocket.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

class SimulatorRoutesTest : public SandboxServerFixture
{
protected:
    // Appends the query as given after the '?', so callers percent-encode values themselves.
    SandboxReply push(const QString& query)
    {
        return client().get(server().origin() + QStringLiteral("/simulator/push?") + query);
    }

    // What an app listening on the folder's socket received.
    static QJsonObject received(QLocalServer& app)
    {
        // Returns an empty object if no connection comes within two seconds, so the caller's
        // checks fail on missing keys instead of waiting.
        if (!app.waitForNewConnection(2000))
            return {};
        QLocalSocket* socket = app.nextPendingConnection();
        QByteArray message;
        // Reads until the sender disconnects or sends nothing for two seconds; the read after the
        // loop collects bytes that arrived together with the disconnect.
        while (socket->state() == QLocalSocket::ConnectedState && socket->waitForReadyRead(2000))
            message += socket->readAll();
        message += socket->readAll();
        return QJsonDocument::fromJson(message).object();
    }
};

TEST_F(SimulatorRoutesTest, HandsANotificationToTheAppOfTheFolder)
{
    QTemporaryDir appData;
    QLocalServer app;
    ASSERT_TRUE(app.listen(SimulatorSocket::nameFor(appData.path())));
    startServer();
    // Points the route at this folder; the socket name it connects to is derived from the folder
    // by SimulatorSocket::nameFor, as the listener's was.
    server().context().setNotifiedAppDir(appData.path());

    // The alert travels percent-encoded in the query and is expected back as text in aps.alert; no
    // badge is sent, yet a badge of 1 is expected.
    const SandboxReply reply = push(QStringLiteral("type=3&alert=%E5%93%81%E7%89%8C%E7%89%B9%E5%8D%96"));
    EXPECT_TRUE(reply.json().value(QStringLiteral("sent")).toBool());
    const QJsonObject payload = received(app).value(QStringLiteral("push")).toObject();
    EXPECT_EQ(payload.value(QStringLiteral("type")).toInt(), 3);
    EXPECT_EQ(payload[QStringLiteral("aps")][QStringLiteral("alert")].toString(), QStringLiteral("品牌特卖"));
    EXPECT_EQ(payload[QStringLiteral("aps")][QStringLiteral("badge")].toInt(), 1);
}

TEST_F(SimulatorRoutesTest, SaysWhenNoAppGetsIt)
{
    startServer();
    EXPECT_FALSE(push(QStringLiteral("type=1")).json().value(QStringLiteral("sent")).toBool())
        << "no folder set";
    QTemporaryDir appData;
    server().context().setNotifiedAppDir(appData.path());
    EXPECT_FALSE(push(QStringLiteral("type=1")).json().value(QStringLiteral("sent")).toBool())
        << "no app there";
}

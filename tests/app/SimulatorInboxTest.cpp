#include "app/SimulatorInbox.h"

#include "platform/foundation/SimulatorSocket.h"
#include "support/AppTest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// The built rebate-client handing notifications and addresses to a running copy of itself.
class SimulatorInboxTest : public AppTest
{
protected:
    void TearDown() override
    {
        for (QProcess* client : {&running_, &other_})
            if (client->state() != QProcess::NotRunning) {
                client->kill();
                client->waitForFinished();
            }
        AppTest::TearDown();
    }

    // The service address is closed: the app shows its first screen and waits.
    static void start(QProcess& client, const QString& dataDir, const QStringList& extra = {})
    {
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(QStringLiteral(REBATE_CLIENT_PATH),
                     QStringList{QStringLiteral("--base-url"), QStringLiteral("http://127.0.0.1:9/?"),
                                 QStringLiteral("--data-dir"), dataDir} +
                         extra);
    }

    static bool waitForOutput(QProcess& client, QByteArray& output, const QByteArray& text)
    {
        return waitFor(
            [&] {
                output += client.readAll();
                return output.contains(text);
            },
            20000);
    }

    // Runs the client with the arguments to completion; its exit status.
    static int hand(const QString& dataDir, const QStringList& arguments)
    {
        QProcess sender;
        sender.start(QStringLiteral(REBATE_CLIENT_PATH),
                     QStringList{QStringLiteral("--data-dir"), dataDir} + arguments);
        return sender.waitForFinished(20000) ? sender.exitCode() : -1;
    }

    QString pushFile(const QByteArray& payload)
    {
        const QString path = files_.filePath(QStringLiteral("payload.json"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(payload);
        return path;
    }

    QTemporaryDir files_;
    QProcess running_;
    QProcess other_;
};

TEST_F(SimulatorInboxTest, PushAndOpenUrlReachTheAppRunningOnTheSameDataFolder)
{
    QTemporaryDir data;
    QTemporaryDir otherData;
    QByteArray output;
    QByteArray otherOutput;
    start(running_, data.path());
    start(other_, otherData.path());
    ASSERT_TRUE(waitForOutput(running_, output, "push set up")) << output.toStdString();
    ASSERT_TRUE(waitForOutput(other_, otherOutput, "push set up")) << otherOutput.toStdString();

    const QString payload = pushFile(R"({"aps":{"alert":"超高返"},"type":"2"})");
    EXPECT_EQ(hand(data.path(), {QStringLiteral("--push"), payload}), 0);
    EXPECT_TRUE(waitForOutput(running_, output, "not2ype is 2")) << output.toStdString();
    EXPECT_TRUE(output.contains("超高返"));

    EXPECT_EQ(hand(data.path(), {QStringLiteral("--open-url"), QStringLiteral("tbopen1://back?r=1")}), 0);
    EXPECT_TRUE(waitForOutput(running_, output, "trade SDK handles tbopen1://back?r=1"))
        << output.toStdString();

    otherOutput += other_.readAll();
    EXPECT_FALSE(otherOutput.contains("not2ype")) << "another data folder's app got the notification";
    EXPECT_FALSE(otherOutput.contains("trade SDK handles"));
}

TEST_F(SimulatorInboxTest, WithNoAppRunningTheClientStartsWithTheNotification)
{
    QTemporaryDir data;
    QByteArray output;
    start(running_, data.path(), {QStringLiteral("--push"), pushFile(R"({"type":1})")});
    EXPECT_TRUE(waitForOutput(running_, output, "not2ype is 1")) << output.toStdString();
}

TEST_F(SimulatorInboxTest, APushFileThatIsNoJsonObjectIsRefused)
{
    QTemporaryDir data;
    for (const QByteArray& payload : {QByteArray("not json"), QByteArray("[1,2]")}) {
        SCOPED_TRACE(payload.toStdString());
        EXPECT_EQ(hand(data.path(), {QStringLiteral("--push"), pushFile(payload)}), 2);
    }
    EXPECT_EQ(hand(data.path(), {QStringLiteral("--push"), files_.filePath(QStringLiteral("missing.json"))}),
              2);
}

TEST(SimulatorInboxName, FollowsTheDataFolder)
{
    EXPECT_EQ(SimulatorSocket::nameFor(QStringLiteral("/tmp/a")),
              SimulatorSocket::nameFor(QStringLiteral("/tmp/a/")));
    EXPECT_NE(SimulatorSocket::nameFor(QStringLiteral("/tmp/a")),
              SimulatorSocket::nameFor(QStringLiteral("/tmp/b")));
}

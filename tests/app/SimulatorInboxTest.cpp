/*
 * Runs the built client executable as separate processes to check how a second invocation hands a
 * push payload or an address to a copy already running on the same data folder. running_ and
 * other_ are long-lived copies started by start and read by waitForOutput, which appends their
 * merged output to a buffer the caller keeps. hand runs a short-lived sender to completion and
 * returns its exit code. TearDown kills any copy still running so none outlives its test.
 */
#include "app/SimulatorInbox.h"

#include "platform/foundation/SimulatorSocket.h"
#include "support/AppTest.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// The built rebate-client handing notifications and addresses to a running copy of itself.
class SimulatorInboxTest : public AppTest
{
protected:
    void TearDown() override
    {
        // Both members are checked, as a test may start one of them or both; waitForFinished after
        // kill reaps the process before the base teardown runs.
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
        // Standard error is merged into standard output, so waitForOutput sees lines from either
        // channel.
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
                // The caller's buffer keeps every earlier line, so the same buffer must be passed
                // on each call for nothing to be lost between waits.
                output += client.readAll();
                return output.contains(text);
            },
            20000);
    }

    // Runs the client with the arguments to completion; its exit status (-1 for a crash or a hang),
    // and what it wrote to standard error.
    static int hand(const QString& dataDir, const QStringList& arguments,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                    QByteArray* errors = nullptr)
    {
        QProcess sender;
        sender.setProcessEnvironment(environment);
        // Unlike start, the sender gets no --base-url; only the data folder links it to a running
        // copy.
        sender.start(QStringLiteral(REBATE_CLIENT_PATH),
                     QStringList{QStringLiteral("--data-dir"), dataDir} + arguments);
        const bool finished = sender.waitForFinished(20000);
        // Read even after a timeout, so a hung sender's partial errors are still returned.
        if (errors)
            *errors = sender.readAllStandardError();
        // A timeout and a crash both give -1, so tests expecting 0, 1 or 2 fail instead of reading
        // them as a code.
        return finished && sender.exitStatus() == QProcess::NormalExit ? sender.exitCode() : -1;
    }

    // A terminal without a display, and no platform asked for.
    static QProcessEnvironment withoutDisplay()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // All three are removed so neither a display nor a chosen platform reaches the sender.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        return environment;
    }

    QString pushFile(const QByteArray& payload)
    {
        // Every call rewrites the same file, so a path returned earlier holds only the latest
        // payload; each test hands a path over before making the next.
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
    // Both copies must have printed their setup line before anything is handed over, so neither
    // can miss a message.
    ASSERT_TRUE(waitForOutput(running_, output, "push set up")) << output.toStdString();
    ASSERT_TRUE(waitForOutput(other_, otherOutput, "push set up")) << otherOutput.toStdString();

    const QString payload = pushFile(R"({"aps":{"alert":"超高返"},"type":"2"})");
    // Exit code 0 means the sender delivered the payload and ended; the running copy then logs its
    // type and alert text.
    EXPECT_EQ(hand(data.path(), {QStringLiteral("--push"), payload}), 0);
    EXPECT_TRUE(waitForOutput(running_, output, "not2ype is 2")) << output.toStdString();
    EXPECT_TRUE(output.contains("超高返"));

    EXPECT_EQ(hand(data.path(), {QStringLiteral("--open-url"), QStringLiteral("tbopen1://back?r=1")}), 0);
    EXPECT_TRUE(waitForOutput(running_, output, "trade SDK handles tbopen1://back?r=1"))
        << output.toStdString();

    // Read without waiting: by now the first copy has logged both messages, so a misrouted one
    // would likely have arrived too.
    otherOutput += other_.readAll();
    EXPECT_FALSE(otherOutput.contains("not2ype")) << "another data folder's app got the notification";
    EXPECT_FALSE(otherOutput.contains("trade SDK handles"));
}

// A notification or an address handed over from a terminal without a display still reaches the app;
// with no app there to take it, the client says so and ends without starting one.
TEST_F(SimulatorInboxTest, WithoutADisplayTheMessageGoesToTheRunningAppOrTheClientSaysItCannot)
{
    QTemporaryDir data;
    QByteArray output;
    start(running_, data.path());
    ASSERT_TRUE(waitForOutput(running_, output, "push set up")) << output.toStdString();

    EXPECT_EQ(hand(data.path(), {QStringLiteral("--push"), pushFile(R"({"type":"3"})")}, withoutDisplay()),
              0);
    EXPECT_TRUE(waitForOutput(running_, output, "not2ype is 3")) << output.toStdString();
    EXPECT_EQ(hand(data.path(), {QStringLiteral("--open-url"), QStringLiteral("tbopen1://back?r=2")},
                   withoutDisplay()),
              0);
    EXPECT_TRUE(waitForOutput(running_, output, "trade SDK handles tbopen1://back?r=2"))
        << output.toStdString();

    // A fresh folder has no copy listening on its name, so the sender must end with code 1 and say
    // so on standard error.
    QTemporaryDir nobodyThere;
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--push"), pushFile(R"({"type":1})")},
          QStringList{QStringLiteral("--open-url"), QStringLiteral("tbopen1://back?r=3")}}) {
        SCOPED_TRACE(arguments.first().toStdString());
        QByteArray errors;
        EXPECT_EQ(hand(nobodyThere.path(), arguments, withoutDisplay(), &errors), 1);
        EXPECT_TRUE(errors.contains("no rebate-client is running")) << errors.toStdString();
    }
}

TEST_F(SimulatorInboxTest, WithNoAppRunningTheClientStartsWithTheNotification)
{
    QTemporaryDir data;
    QByteArray output;
    // The push goes to start itself; the type here is a JSON number, where the first test gives a
    // string.
    start(running_, data.path(), {QStringLiteral("--push"), pushFile(R"({"type":1})")});
    EXPECT_TRUE(waitForOutput(running_, output, "not2ype is 1")) << output.toStdString();
}

TEST_F(SimulatorInboxTest, APushFileThatIsNoJsonObjectIsRefused)
{
    QTemporaryDir data;
    // Text that is no JSON and a JSON array are both refused with exit code 2, and so is a missing
    // file.
    for (const QByteArray& payload : {QByteArray("not json"), QByteArray("[1,2]")}) {
        SCOPED_TRACE(payload.toStdString());
        EXPECT_EQ(hand(data.path(), {QStringLiteral("--push"), pushFile(payload)}), 2);
    }
    EXPECT_EQ(hand(data.path(), {QStringLiteral("--push"), files_.filePath(QStringLiteral("missing.json"))}),
              2);
}

TEST(SimulatorInboxName, FollowsTheDataFolder)
{
    // A trailing slash must not change the name; a different folder must.
    EXPECT_EQ(SimulatorSocket::nameFor(QStringLiteral("/tmp/a")),
              SimulatorSocket::nameFor(QStringLiteral("/tmp/a/")));
    EXPECT_NE(SimulatorSocket::nameFor(QStringLiteral("/tmp/a")),
              SimulatorSocket::nameFor(QStringLiteral("/tmp/b")));
}

#include "support/SandboxProcess.h"

#include "SandboxTestClient.h"
#include "support/AppTest.h"

#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>

class SandboxProcessTest : public AppTest
{
};

TEST_F(SandboxProcessTest, TheBuiltSandboxListensAndAnswersASignedRequest)
{
    SandboxProcess sandbox;
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:\\d+/\\?$"))
                    .match(sandbox.baseAddress())
                    .hasMatch());

    const QJsonObject reply = SandboxTestClient(sandbox.origin())
                                  .postSigned(QStringLiteral("act=api&ctrl=getCates"), {{"type", 5}})
                                  .json();

    EXPECT_EQ(reply[QStringLiteral("success")], 1);
    EXPECT_EQ(reply[QStringLiteral("data")].toArray().size(), 7);
    EXPECT_TRUE(sandbox.waitForRequestLog(QStringLiteral("POST act=api&ctrl=getCates 200 time=ok sign=ok")));
}

TEST_F(SandboxProcessTest, ExtraArgumentsSwitchFaultsOn)
{
    SandboxProcess sandbox({QStringLiteral("--fault"), QStringLiteral("act=api&ctrl=getIcon=msg:请先登录")});
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();

    const QJsonObject reply =
        SandboxTestClient(sandbox.origin()).postSigned(QStringLiteral("act=api&ctrl=getIcon")).json();

    EXPECT_EQ(reply[QStringLiteral("success")], 0);
    EXPECT_EQ(reply[QStringLiteral("msg")].toString(), QStringLiteral("请先登录"));
}

TEST_F(SandboxProcessTest, HelpDocumentsTheFaultsAndAnUnreadableFaultStopsTheStart)
{
    QProcess help;
    help.start(QStringLiteral(REBATE_SANDBOX_PATH), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(10000));
    const QString text = QString::fromUtf8(help.readAllStandardOutput());
    for (const char* word :
         {"--port", "--data", "--fault", "delay:SECONDS", "status500", "notjson", "successtype", "msg:TEXT"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word;

    QProcess wrong;
    wrong.start(QStringLiteral(REBATE_SANDBOX_PATH),
                {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir(),
                 QStringLiteral("--fault"), QStringLiteral("act=api&ctrl=getIcon=explode")});
    ASSERT_TRUE(wrong.waitForFinished(10000));
    EXPECT_EQ(wrong.exitCode(), 2);
    EXPECT_TRUE(wrong.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(wrong.readAllStandardError()).contains(QStringLiteral("explode")));
}

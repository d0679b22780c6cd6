#include "support/AppTest.h"
#include "support/SandboxProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

// The built rebate-client, launched as a user would, against the real sandbox.
class ClientLaunchTest : public AppTest
{
protected:
    // A data folder that has seen this version before: the launch picture, then the tab shell.
    static void markReturning(const QString& dataDir)
    {
        QDir(dataDir).mkpath(QStringLiteral("Documents"));
        QFile version(QDir(dataDir).filePath(QStringLiteral("Documents/version.data")));
        ASSERT_TRUE(version.open(QIODevice::WriteOnly));
        version.write(QJsonDocument(QJsonObject{{QStringLiteral("CFBundleShortVersionString"),
                                                 QStringLiteral(REBATE_APP_VERSION)}})
                          .toJson());
    }

    static QString mappedFiles(qint64 pid)
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
    }
};

// Until a web screen opens, nothing of the web engine is even mapped.
TEST_F(ClientLaunchTest, ALaunchToTheTabShellMapsNoWebEngine)
{
    SandboxProcess sandbox;
    ASSERT_TRUE(sandbox.isListening()) << sandbox.errorString().toStdString();
    QTemporaryDir data;
    markReturning(data.path());

    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(QStringLiteral(REBATE_CLIENT_PATH), {QStringLiteral("--base-url"), sandbox.baseAddress(),
                                                      QStringLiteral("--data-dir"), data.path()});
    ASSERT_TRUE(client.waitForStarted());
    QByteArray output;
    ASSERT_TRUE(waitFor(
        [&] {
            output += client.readAll();
            return output.contains("tab shell shown");
        },
        20000))
        << output.toStdString();
    ASSERT_TRUE(sandbox.waitForRequestLog(QStringLiteral("act=api&ctrl=is_app")));

    const QString maps = mappedFiles(client.processId());
    EXPECT_FALSE(maps.isEmpty());
    EXPECT_FALSE(maps.contains(QStringLiteral("WebEngine")))
        << "the web engine is mapped before any web screen";
    client.kill();
    client.waitForFinished();
}

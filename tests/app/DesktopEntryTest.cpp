/*
 * Tests the desktop entry that lets the client handle returning URL schemes. DesktopEntry::text
 * takes the client path, its extra arguments and a list of schemes. It yields an Exec line ending
 * in --open-url %u and a MimeType line with one x-scheme-handler per scheme. urlSchemes builds
 * those schemes from the SDK keys in the settings and leaves out one that would break the file.
 * The last test runs the built client in a temporary XDG home with no display and reads back the
 * entry it wrote.
 */
#include "app/DesktopEntry.h"

#include "platform/foundation/Configuration.h"
#include "service/SdkKeys.h"
#include "support/AppTest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// This returns the value after "key=" on the first line that starts with it, or an empty string
// when none does; the '=' keeps "Exec" from matching a longer key.
QString line(const QString& text, const QString& key)
{
    for (const QString& candidate : text.split(QLatin1Char('\n'))) {
        if (candidate.startsWith(key + QLatin1Char('=')))
            return candidate.mid(key.size() + 1);
    }
    return {};
}
} // namespace

using DesktopEntryTest = AppTest;

TEST_F(DesktopEntryTest, NamesEveryReturningSchemeAndHandsTheAddressToOpenUrl)
{
    const QString text =
        DesktopEntry::text(QStringLiteral("/opt/rebate/rebate-client"),
                           {QStringLiteral("--data-dir"), QStringLiteral("/home/u/data")},
                           {QStringLiteral("wx5f3c1d2a9b8e7c60"), QStringLiteral("tencent1105")});
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // Each stored argument follows the path, separated by single spaces, before the %u
    // placeholder.
    EXPECT_EQ(line(text, QStringLiteral("Exec")),
              QStringLiteral("/opt/rebate/rebate-client --data-dir /home/u/data --open-url %u"));
    // Each scheme gets its own handler, and every handler ends with ';', the last one included.
    EXPECT_EQ(line(text, QStringLiteral("MimeType")),
              QStringLiteral("x-scheme-handler/wx5f3c1d2a9b8e7c60;x-scheme-handler/tencent1105;"));
}

TEST_F(DesktopEntryTest, QuotesArgumentsSoThatAFolderNameStaysOneArgument)
{
    struct Case
    {
        const char* argument;
        const char* exec; // as the entry's value holds it
    };
    // A space forces double quotes, while % doubles to %% without quotes. Inside quotes, $ and "
    // get a backslash, which the entry's string escaping doubles again. An empty argument becomes
    // "" so it still counts as one argument.
    for (const Case& c :
         {Case{"/home/u/my data", R"("/home/u/my data")"}, Case{"/tmp/100%", "/tmp/100%%"},
          Case{"/tmp/$HOME", R"("/tmp/\\$HOME")"}, Case{"/tmp/a\"b", R"("/tmp/a\\"b")"}, Case{"", R"("")"}}) {
        SCOPED_TRACE(c.argument);
        const QString text =
            DesktopEntry::text(QStringLiteral("/bin/client"), {QString::fromUtf8(c.argument)}, {});
        EXPECT_EQ(line(text, QStringLiteral("Exec")),
                  QStringLiteral("/bin/client %1 --open-url %u").arg(QString::fromUtf8(c.exec)));
    }
}

TEST_F(DesktopEntryTest, SchemesComeFromTheSettingsAndABrokenOneIsLeftOut)
{
    // The expected order is the lowercased WeChat id, then tencent plus the QQ id, wb plus the
    // Weibo key and tbopen plus the trade key.
    EXPECT_EQ(DesktopEntry::urlSchemes(),
              (QStringList{SdkKeys::weChatAppId().toLower(), QStringLiteral("tencent") + SdkKeys::qqAppId(),
                           QStringLiteral("wb") + SdkKeys::weiboAppKey(),
                           QStringLiteral("tbopen") + SdkKeys::tradeAppKey()}));
    // A QQ id holding ';' and a newline would inject an extra line, so its scheme is dropped and
    // three remain.
    Configuration::shared().set(QStringLiteral("qqAppId"), QStringLiteral("1;\nExec=/bin/sh"));
    EXPECT_EQ(DesktopEntry::urlSchemes().size(), 3);
    EXPECT_FALSE(DesktopEntry::urlSchemes().join(QString()).contains(QLatin1Char('\n')));
}

// The built client writes its entry into the user's applications folder, from a terminal without a
// display as well.
TEST_F(DesktopEntryTest, TheClientInstallsItsEntryForItsDataFolderWithoutADisplay)
{
    QTemporaryDir home;
    QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // With xcb forced and both display variables removed, any attempt to open a display would
    // fail, so a zero exit shows these paths need none.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess help;
    help.setProcessEnvironment(environment);
    help.start(QStringLiteral(REBATE_CLIENT_PATH), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(20000));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().contains("--install-desktop-entry"));

    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(QStringLiteral(REBATE_CLIENT_PATH),
                 {QStringLiteral("--install-desktop-entry"), QStringLiteral("--data-dir"), data.path()});
    ASSERT_TRUE(client.waitForFinished(20000));
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();

    QFile entry(home.filePath(QStringLiteral("share/applications/rebate-client.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The installed Exec line carries the same --data-dir the client was started with.
    EXPECT_EQ(line(text, QStringLiteral("Exec")), QStringLiteral("%1 --data-dir %2 --open-url %u")
                                                      .arg(QStringLiteral(REBATE_CLIENT_PATH), data.path()));
    EXPECT_TRUE(line(text, QStringLiteral("MimeType")).contains(QStringLiteral("x-scheme-handler/tencent")));
}

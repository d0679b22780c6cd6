/*
 * Covers the sandbox's App Store lookup and the store address the settings hand out. The lookup
 * answers with the configured store version for the app's id and with nothing for other ids. The
 * settings' AppStoreUrl points at a page the sandbox itself serves. The --store-version option
 * sets the version, which defaults to 1.0.0.
 */
#include "ParsedOptions.h"
#include "SandboxServerFixture.h"
#include "sandbox/core/SandboxOptions.h"

#include <QJsonArray>

class AppStoreRoutesTest : public SandboxServerFixture
{
protected:
    SandboxReply lookup(const QString& id)
    {
        return client().get(server().origin() + QStringLiteral("/lookup?id=") + id);
    }
};

TEST_F(AppStoreRoutesTest, LookupOffersTheSetVersionWithItsNotesForTheAppOnly)
{
    startServer();
    // Set before the lookup so the answer can be told apart from the default 1.0.0.
    server().context().setStoreVersion(QStringLiteral("1.1.0"));
    const SandboxReply reply = lookup(QStringLiteral("1165813745"));
    ASSERT_EQ(reply.status, 200);
    const QJsonArray results = reply.json().value(QStringLiteral("results")).toArray();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first()[QStringLiteral("version")].toString(), QStringLiteral("1.1.0"));
    // The release notes split into more than one line, so they are a list of changes rather than a
    // single sentence.
    EXPECT_GT(results.first()[QStringLiteral("releaseNotes")].toString().split(u'\n').size(), 1);
    EXPECT_TRUE(requestLogContains(QStringLiteral("GET /lookup?id=1165813745 200")));

    // Any other id gets an empty results array, not an error.
    EXPECT_TRUE(lookup(QStringLiteral("42")).json().value(QStringLiteral("results")).toArray().isEmpty());
}

TEST_F(AppStoreRoutesTest, StoreAddressOfTheSettingsIsTheAppsPageHere)
{
    startServer();
    const QJsonObject settings = client()
                                     .postSigned(QStringLiteral("mod=appapi&act=appset&ctrl=getset"))
                                     .json()[QStringLiteral("data")]
                                     .toObject();
    EXPECT_EQ(settings[QStringLiteral("AppleAppID")].toString(), QStringLiteral("1165813745"));
    const QString address = settings[QStringLiteral("AppStoreUrl")].toString();
    ASSERT_TRUE(address.startsWith(server().baseAddress())) << address.toStdString();
    const SandboxReply page = client().get(address);
    EXPECT_EQ(page.status, 200);
    // No version was set in this test, so the page shows the default.
    EXPECT_TRUE(QString::fromUtf8(page.body).contains(QStringLiteral("版本 1.0.0")));
}

TEST(SandboxOptions, StoreVersionIsTheClientsOwnUnlessSet)
{
    struct Case
    {
        QStringList arguments;
        const char* version;
    };
    for (const Case& c :
         {Case{{}, "1.0.0"}, Case{{QStringLiteral("--store-version"), QStringLiteral("1.1.0")}, "1.1.0"}}) {
        QString error;
        const auto options = parsedOptions(c.arguments, &error);
        ASSERT_TRUE(options) << error.toStdString();
        EXPECT_EQ(options->storeVersion, QString::fromLatin1(c.version));
    }
}

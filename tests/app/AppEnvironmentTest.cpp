/*
 * Checks AppEnvironment::apply, which turns LaunchOptions into where the defaults and documents
 * live and which service base URL is used. Each test points dataDir into the fixture's folder and
 * applies the options again after every change it makes.
 */
#include "app/AppEnvironment.h"

#include "app/LaunchOptions.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/UserDefaults.h"
#include "service/ServiceConfig.h"
#include "support/AppTest.h"

#include <QDir>
#include <QFile>

class AppEnvironmentTest : public AppTest
{
};

TEST_F(AppEnvironmentTest, DataDirHoldsTheDefaultsAndDocuments)
{
    LaunchOptions options;
    options.dataDir = QDir(dataDir()).filePath(QStringLiteral("user"));
    AppEnvironment::apply(options);
    // Storing any value is what should create defaults.json. The event-loop turn comes before the
    // file check, so a write done later in the loop is seen.
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("t"), QStringLiteral("accessToken"));
    processEvents();
    EXPECT_TRUE(QFile::exists(QDir(options.dataDir).filePath(QStringLiteral("defaults.json"))));
    EXPECT_TRUE(AppDirectories::documentsDirectory().startsWith(options.dataDir));
}

TEST_F(AppEnvironmentTest, BaseUrlComesFromTheOptionThenTheSettingsFileThenTheDefault)
{
    LaunchOptions options;
    options.dataDir = dataDir();
    AppEnvironment::apply(options);
    // A REBATE_BASE_URL set in the environment overrides both the settings file and the default,
    // so those two checks run only when it is empty. The explicit option is checked either way, so
    // it must win even over the variable.
    if (qEnvironmentVariableIsEmpty("REBATE_BASE_URL")) {
        EXPECT_EQ(kServiceBaseURL(), QString::fromLatin1(kDefaultServiceBaseURL));
    }

    QFile settings(QDir(dataDir()).filePath(QStringLiteral("settings.json")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"baseUrl": "http://127.0.0.1:7000/?"})");
    settings.close();
    AppEnvironment::apply(options);
    if (qEnvironmentVariableIsEmpty("REBATE_BASE_URL")) {
        EXPECT_EQ(kServiceBaseURL(), QStringLiteral("http://127.0.0.1:7000/?"));
    }

    options.baseUrl = QStringLiteral("http://127.0.0.1:9999/?");
    AppEnvironment::apply(options);
    EXPECT_EQ(kServiceBaseURL(), options.baseUrl);
}

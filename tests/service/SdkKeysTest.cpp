/*
 * Checks that the built-in third-party SDK keys have the shapes their services use. It also checks
 * that a value set in Configuration replaces the built-in secret and does not show up in the log.
 */
#include "service/SdkKeys.h"

#include "platform/foundation/Configuration.h"
#include "platform/foundation/Log.h"
#include "support/AppTest.h"

#include <QRegularExpression>

class SdkKeysTest : public AppTest
{
};

TEST_F(SdkKeysTest, BuiltInValuesHaveTheVendorsFormats)
{
    struct Case
    {
        QString value;
        const char* pattern;
    };
    // Each pattern is anchored at both ends, so a value with extra characters or whitespace fails.
    for (const Case& c :
         {Case{SdkKeys::weChatAppId(), "^wx[0-9a-f]{16}$"},
          Case{SdkKeys::weChatAppSecret(), "^[0-9a-f]{32}$"}, Case{SdkKeys::weiboAppKey(), "^[0-9]{10}$"},
          Case{SdkKeys::weiboAppSecret(), "^[0-9a-f]{32}$"}, Case{SdkKeys::qqAppId(), "^[0-9]{10}$"},
          Case{SdkKeys::qqAppKey(), "^[0-9A-Za-z]{16}$"}, Case{SdkKeys::pushAppKey(), "^[0-9a-f]{24}$"},
          Case{SdkKeys::tradeAppKey(), "^[0-9]{8}$"}}) {
        SCOPED_TRACE(c.pattern);
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.pattern)).match(c.value).hasMatch());
    }
}

TEST_F(SdkKeysTest, SettingsOverrideAndSecretsNeverReachTheLog)
{
    // The override is set before the accessor is called, and the accessor returns it in place of
    // the built-in value.
    Configuration::shared().set(QStringLiteral("weChatAppSecret"),
                                QStringLiteral("0123456789abcdef0123456789abcdef"));
    const QString secret = SdkKeys::weChatAppSecret();
    EXPECT_EQ(secret, QStringLiteral("0123456789abcdef0123456789abcdef"));
    Log::write(QStringLiteral("share set-up with ") + secret);
    // The secret is concatenated into the log text in plain form, and Log is expected to mask it
    // on the way out.
    EXPECT_FALSE(logContains(secret));
}

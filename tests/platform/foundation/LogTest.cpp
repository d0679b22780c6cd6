/*
 * Tests for the log's masking and its on/off switch. mask() hides the values of secret fields
 * whether they come as a URL query, JSON, a separated list or a key-value pair. Secrets registered
 * at run time are hidden wherever they appear, while other text, such as long numbers, stays.
 * write() feeds the lines the fixture collects through logLines(), and nothing is written while
 * logging is off.
 */
#include "platform/foundation/Log.h"

#include "support/AppTest.h"

class LogTest : public AppTest
{
};

TEST_F(LogTest, MasksSecretFieldsInEveryForm)
{
    struct Case
    {
        const char* line;
        const char* secret;
    };
    // Each case only checks that the secret text is gone, so the form of the replacement may vary.
    // For the two hex values, the listed secret is a leading part of the value, so revealing even
    // that prefix fails.
    for (const Case& c : {
             Case{"http://127.0.0.1:8610/?act=api&ctrl=is_app&token=abc123def", "abc123def"},
             Case{"{\"sign\": \"0123456789abcdef0123456789abcdef\"}", "0123456789abcdef"},
             Case{"name:pwd,value;e10adc3949ba59abbe56e057f20f883e", "e10adc3949ba"},
             Case{"password = hunter22", "hunter22"},
             Case{"appSecret: s3cr3tValue", "s3cr3tValue"},
         }) {
        SCOPED_TRACE(c.line);
        const QString masked = Log::mask(QString::fromUtf8(c.line));
        EXPECT_FALSE(masked.contains(QString::fromUtf8(c.secret))) << masked.toStdString();
    }
}

TEST_F(LogTest, MasksRegisteredSecretsAnywhereAndKeepsOtherText)
{
    Log::registerSecret(QStringLiteral("TOKEN-XYZ-42"));
    // The registered secret is glued to the word "token" with no separator and must still be
    // hidden.
    Log::write(QStringLiteral("old Array = (time1700000000, tokenTOKEN-XYZ-42)"));
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_FALSE(logLines().first().contains(QStringLiteral("TOKEN-XYZ-42")));
    EXPECT_TRUE(logLines().first().contains(QStringLiteral("time1700000000")));
    // A ten-digit number on its own is not treated as a secret.
    EXPECT_EQ(Log::mask(QStringLiteral("time is 1700000000")), QStringLiteral("time is 1700000000"));
}

TEST_F(LogTest, WritesNothingWhileOffAndResumesWhenOnAgain)
{
    // The switch is global state, and the test turns logging back on before it ends.
    Log::setEnabled(false);
    EXPECT_FALSE(Log::enabled());
    Log::write(QStringLiteral("while off"));
    Log::setEnabled(true);
    Log::write(QStringLiteral("on again"));
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("on again")});
}

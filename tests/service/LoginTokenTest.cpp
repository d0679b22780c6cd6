/*
 * Checks that LoginToken keeps the access token in user defaults under "accessToken", treats a
 * blank token as logged out, and that a token it reads is masked when it reaches the log through
 * the AppTest log capture.
 */
#include "service/LoginToken.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "support/AppTest.h"

class LoginTokenTest : public AppTest
{
};

TEST_F(LoginTokenTest, BlankTokensAreLoggedOut)
{
    EXPECT_EQ(LoginToken::read(), QStringLiteral(""));
    EXPECT_FALSE(LoginToken::isLoggedIn());
    // A token made only of whitespace still counts as logged out.
    LoginToken::store(QStringLiteral(" \t"));
    EXPECT_FALSE(LoginToken::isLoggedIn());
    LoginToken::store(QStringLiteral("c81e728d9d4c2f636f067f89cc14862c"));
    EXPECT_TRUE(LoginToken::isLoggedIn());
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey(QStringLiteral("accessToken")),
              QStringLiteral("c81e728d9d4c2f636f067f89cc14862c"));
    // remove deletes the key outright instead of leaving an empty value.
    LoginToken::remove();
    EXPECT_FALSE(UserDefaults::standardUserDefaults().hasKey(QStringLiteral("accessToken")));
}

TEST_F(LoginTokenTest, AStoredTokenIsNeverLogged)
{
    // Written by another part of the app, then read here: reading is enough to mask it.
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("tok-read-7f3a9c"), LoginToken::key());
    const QString token = LoginToken::read();
    Log::write(QStringLiteral("got ") + token);
    // Masking also covers a token that read took from defaults, not only one passed through store.
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_FALSE(logLines().first().contains(token));
}

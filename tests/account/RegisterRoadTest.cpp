/*
 * Runs registration and e-mail password reset end to end through the real screens against the
 * sandbox from AccountRoadTest. RootSwitcher's handler is replaced by a counter, so a successful
 * login is recorded instead of switching the root. Each test opens its first screen with open,
 * passes the code step through proveWithCode, waits with waitForTop for the next screen and fills
 * the new password twice. It then finishes in logIn, which expects exactly one root switch. Last,
 * the sandbox's request log is checked for that request with time and sign accepted.
 */
#include "AccountRoadTest.h"
#include "account/ForgetViewController.h"
#include "account/LoginViewController.h"
#include "account/RegisterViewController.h"
#include "account/ResetPwdViewController.h"
#include "account/SecondPhoneRegisterVC.h"
#include "account/SecondPhoneRegisterView.h"
#include "kit/RootSwitcher.h"
#include "platform/ui/NavigationController.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QLineEdit>
#include <QRegularExpression>

// Registration and reset as a user goes through them against the real sandbox, reading the code
// from its log as the user would read a message, and logging in with the new password at the end.
class RegisterRoadTest : public AccountRoadTest
{
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        // Each switch only counts, so logIn can assert that exactly one switch happened since
        // SetUp.
        RootSwitcher::setHandler([this] { ++rootSwitches; });
    }

    void TearDown() override
    {
        // The handler captures this, so it is cleared before the fixture goes away.
        RootSwitcher::setHandler({});
        AccountRoadTest::TearDown();
    }

    template <typename Screen> Screen* open()
    {
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<Screen>()));
        processEvents();
        // Gives nullptr if the root screen is not a Screen.
        return qobject_cast<Screen*>(nav->topViewController());
    }

    template <typename Screen> Screen* waitForTop()
    {
        // The long timeout allows for real sandbox round trips. nullptr means the screen never
        // reached the top.
        if (!waitFor([&] { return qobject_cast<Screen*>(nav->topViewController()) != nullptr; }, 10000))
            return nullptr;
        // Lets the push finish, then reads the top again in case it changed meanwhile.
        advance(1000);
        return qobject_cast<Screen*>(nav->topViewController());
    }

    void logIn(const QString& userName, const QString& password)
    {
        auto* login = waitForTop<LoginViewController>();
        ASSERT_NE(login, nullptr);
        login->userName()->setText(userName);
        login->pwd()->setText(password);
        ASSERT_TRUE(tapButton(QStringLiteral("马上登录")));
        ASSERT_TRUE(waitFor([] { return LoginToken::isLoggedIn(); }, 10000));
        // rootSwitches counts over the whole test, so 1 means this login was the only switch.
        EXPECT_EQ(rootSwitches, 1);
    }

    NavigationController* nav = nullptr;
    int rootSwitches = 0;
};

TEST_F(RegisterRoadTest, RegisterWithTheCodeFromTheLogThenLogIn)
{
    auto* first = open<RegisterViewController>();
    ASSERT_NE(first, nullptr);
    proveWithCode(first->phoneview(), QStringLiteral("13912345678"));
    auto* second = waitForTop<SecondPhoneRegisterVC>();
    ASSERT_NE(second, nullptr);
    second->form()->secondTF()->setText(QStringLiteral("newpass88"));
    second->form()->thirdTF()->setText(QStringLiteral("newpass88"));
    ASSERT_TRUE(tapButton(QStringLiteral("立即注册")));
    logIn(QStringLiteral("13912345678"), QStringLiteral("newpass88"));
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("act=api&ctrl=register 200 time=ok sign=ok")));
}

TEST_F(RegisterRoadTest, ResetByEmailThenLogInWithTheNewPassword)
{
    const QString email = QStringLiteral("saver@example.com");
    // Logs in directly with the MD5 of the current password to get a token, outside the screens.
    const QString token =
        post(QStringLiteral("act=api&ctrl=login"),
             {{"username", "13800138000"},
              {"pwd", Times::md5(QStringLiteral("123456"))}})[QStringLiteral("data")][QStringLiteral("token")]
            .text();
    ASSERT_FALSE(token.isEmpty());
    // Stores an e-mail on the account so that the e-mail reset path has an address to send the
    // code to. The service reports success as the text "1".
    ASSERT_EQ(post(QStringLiteral("act=api&ctrl=updateUser"),
                   {{"token", token}, {"email", email}})[QStringLiteral("success")]
                  .text(),
              QStringLiteral("1"));

    auto* forget = open<ForgetViewController>();
    ASSERT_NE(forget, nullptr);
    // Switches the reset screen to its e-mail path. The advance lets that view settle before the
    // code step uses it.
    ASSERT_TRUE(tapButton(QStringLiteral("邮箱找回")));
    advance(1000);
    proveWithCode(forget->emailView(), email);
    auto* reset = waitForTop<ResetPwdViewController>();
    ASSERT_NE(reset, nullptr);
    reset->secondTF()->setText(QStringLiteral("another9"));
    reset->thirdTF()->setText(QStringLiteral("another9"));
    ASSERT_TRUE(tapButton(QStringLiteral("确认修改")));
    // Logging in with the new password is what proves that the reset took effect.
    logIn(QStringLiteral("13800138000"), QStringLiteral("another9"));
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("act=api&ctrl=forgetPwd 200 time=ok sign=ok")));
}

/*
 * Drives the reset-password flow through a real navigation stack against a scripted server. The
 * fixture roots a NavigationController on a ForgetViewController, and openReset pushes the reset
 * step with a proved user name. Each test then taps buttons by their titles and advances time. It
 * checks the animations, the signed request sent, the notices shown and the screen the stack ends
 * on.
 */
#include "account/ForgetViewController.h"

#include "account/LoginViewController.h"
#include "account/ResetPwdViewController.h"
#include "platform/foundation/Configuration.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QLineEdit>

// Holds the scripted server, the stack and its forget screen; nav and forget point into the root
// handed to setRoot and are set anew in each SetUp.
class ForgetViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Set first, so whatever the screens send from here on goes to the scripted server.
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ForgetViewController>()));
        // Lets the new root lay out and show before the test reads it.
        processEvents();
        // The cast gives nullptr when the top screen is of another type.
        forget = qobject_cast<ForgetViewController*>(nav->topViewController());
    }

    ResetPwdViewController* openReset(const QString& userName)
    {
        // Hands the screen a user name as if its step had proved it; the 1000 ms advance lets the
        // push end so the reset screen is on top. Returns nullptr if no ResetPwdViewController was
        // pushed, which each test asserts against.
        forget->OnClickEmailBtn(userName);
        advance(1000);
        return qobject_cast<ResetPwdViewController*>(nav->topViewController());
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    ForgetViewController* forget = nullptr;
};

// The e-mail tab fades its step in while the marker slides under it; the selected tab does nothing;
// both steps keep what was typed.
TEST_F(ForgetViewControllerTest, TabsSwitchStepsAndKeepTheirFields)
{
    EXPECT_EQ(forget->title(), QStringLiteral("重置密码"));
    // The marker's x under the second tab, e.g. 187 on a 375-wide screen.
    const int half = Window::screenSize().width() / 2;
    EXPECT_TRUE(forget->phoneview()->isVisible());
    EXPECT_FALSE(forget->emailView()->isVisible());
    EXPECT_EQ(forget->phoneview()->geometry().topLeft(), QPoint(0, 50));
    // Typed before any switching and read back at the end, to show the phone step keeps its text.
    forget->phoneview()->firstTF()->setText(QStringLiteral("13912345678"));

    // Tapping the tab already selected: the marker stays at 0 and the phone step stays shown.
    ASSERT_TRUE(tapButton(QStringLiteral("手机找回")));
    advance(1000);
    EXPECT_EQ(forget->line()->x(), 0);
    EXPECT_TRUE(forget->phoneview()->isVisible());

    ASSERT_TRUE(tapButton(QStringLiteral("邮箱找回")));
    // 450 ms in, the marker lies strictly between the tabs, so it slides rather than jumps, while
    // the steps' visibility has already flipped.
    advance(450);
    EXPECT_GT(forget->line()->x(), 0);
    EXPECT_LT(forget->line()->x(), half);
    EXPECT_TRUE(forget->emailView()->isVisible());
    EXPECT_FALSE(forget->phoneview()->isVisible());
    // By 950 ms in all, the slide has ended exactly at half.
    advance(500);
    EXPECT_EQ(forget->line()->x(), half);

    ASSERT_TRUE(tapButton(QStringLiteral("手机找回")));
    advance(1000);
    EXPECT_EQ(forget->line()->x(), 0);
    EXPECT_EQ(forget->phoneview()->firstTF()->text(), QStringLiteral("13912345678"));
}

// Whatever the step proved goes as "username"; success ends on a login screen, the stored login
// left alone.
TEST_F(ForgetViewControllerTest, TheNewPasswordGoesForTheProvedNameAndEndsOnALoginScreen)
{
    // A token from an earlier login that the reset must leave as it is.
    LoginToken::store(QStringLiteral("kept"));
    // A reply with success 1 is what moves the flow on to the login screen.
    server.setReply(ResetPwdViewController::resetRequest(),
                    ScriptedServer::Reply::json(R"({"success":1,"msg":"修改成功"})"));
    ResetPwdViewController* reset = openReset(QStringLiteral("saver@example.com"));
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->title(), QStringLiteral("重置密码"));
    // The reset screen gives the new-password field focus when it appears.
    EXPECT_TRUE(reset->secondTF()->hasFocus());
    reset->secondTF()->setText(QStringLiteral("new-pass"));
    reset->thirdTF()->setText(QStringLiteral("new-pass"));
    ASSERT_TRUE(tapButton(QStringLiteral("确认修改")));
    // Three screens: the forget root, the reset screen and the login screen on top.
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));

    const ScriptedServer::Request& sent = server.requests().last();
    EXPECT_EQ(sent.requestString, ResetPwdViewController::resetRequest());
    QStringList keys;
    QStringList pieces;
    // Rebuilds the signature input from the form as sent: each field but sign, as key followed by
    // value, in the form's order.
    for (const auto& [key, value] : sent.formFields) {
        keys << key;
        if (key != QLatin1String("sign"))
            pieces << key + value;
    }
    // Sorted so the check does not depend on field order.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"pwd", "sign", "time", "username"}));
    EXPECT_EQ(sent.field(QStringLiteral("username")), QStringLiteral("saver@example.com"));
    // The password goes as the md5 of the typed text.
    EXPECT_EQ(sent.field(QStringLiteral("pwd")), Times::md5(QStringLiteral("new-pass")));
    EXPECT_EQ(sent.field(QStringLiteral("sign")), Times::GetSignString(pieces));
    // The notice goes with the screen that showed it.
    EXPECT_FALSE(Hud::progress().isVisible());
    EXPECT_NE(qobject_cast<LoginViewController*>(nav->topViewController()), nullptr);
    EXPECT_EQ(LoginToken::read(), QStringLiteral("kept"));
}

// Each local input error shows its notice and shakes only the fields at fault without sending
// anything; a service refusal then shows its msg and leaves the reset screen on top.
TEST_F(ForgetViewControllerTest, InputErrorsAndRefusalsKeepTheScreen)
{
    ResetPwdViewController* reset = openReset(QStringLiteral("13912345678"));
    ASSERT_NE(reset, nullptr);
    struct Case
    {
        const char* password;
        const char* repeat;
        const char* notice;
        bool passwordShakes;
        bool repeatShakes;
    };
    // A password that is too short shakes the first field, a short repeat shakes the second, and
    // an equal-length mismatch shakes both.
    for (const Case& c : {Case{"", "abcdefgh", "密码至少为8位数", true, false},
                          Case{"abcdefgh", "abcdefg", "请再次确认您的密码", false, true},
                          Case{"abcdefgh", "abcdefgX", "您两次输入的密码不一致", true, true}}) {
        SCOPED_TRACE(c.notice);
        reset->secondTF()->setText(QString::fromUtf8(c.password));
        reset->thirdTF()->setText(QString::fromUtf8(c.repeat));
        ASSERT_TRUE(tapButton(QStringLiteral("确认修改")));
        EXPECT_EQ(Hud::progress().text(), QString::fromUtf8(c.notice));
        // 150 ms into the shake, a shaking field is away from its resting x of 15.
        advance(150);
        EXPECT_EQ(reset->secondTF()->x() != 15, c.passwordShakes);
        EXPECT_EQ(reset->thirdTF()->x() != 15, c.repeatShakes);
        // Lets the shake and the notice finish before the next case.
        advance(1000);
    }
    // No input error reached the server.
    EXPECT_EQ(server.requestCount(), 0);

    server.setReply(ResetPwdViewController::resetRequest(),
                    ScriptedServer::Reply::json(R"({"success":0,"msg":"该账号不存在"})"));
    // The first field still holds the last case's eight letters, so matching the repeat makes the
    // input pass the local checks.
    reset->thirdTF()->setText(QStringLiteral("abcdefgh"));
    ASSERT_TRUE(tapButton(QStringLiteral("确认修改")));
    ASSERT_TRUE(waitFor([] { return Hud::message().text() == QStringLiteral("该账号不存在"); }));
    EXPECT_EQ(nav->topViewController(), reset);
}

TEST_F(ForgetViewControllerTest, ADoubleTapWhileTheResetIsUnderWaySendsItOnce)
{
    // The request is held unanswered, so the reset is still under way when the second tap comes.
    server.setReply(ResetPwdViewController::resetRequest(), ScriptedServer::Reply::never());
    ResetPwdViewController* reset = openReset(QStringLiteral("13912345678"));
    ASSERT_NE(reset, nullptr);
    reset->secondTF()->setText(QStringLiteral("abcdefgh"));
    reset->thirdTF()->setText(QStringLiteral("abcdefgh"));
    ASSERT_TRUE(tapButton(QStringLiteral("确认修改")));
    ASSERT_TRUE(tapButton(QStringLiteral("确认修改")));
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    // Waits 300 ms for a second request and expects that wait to fail.
    EXPECT_FALSE(waitFor([&] { return server.requestCount() > 1; }, 300));
}

/*
 * Tests the two-step registration against a ScriptedServer. openForm pushes
 * RegisterViewController, types the phone and a code, and the accepted code check moves the stack
 * to SecondPhoneRegisterVC, whose form the tests fill through fill. The tests check the register
 * request's fields and sign, the client-side validation notices and field shakes, a refusal
 * keeping the form, and a second tap while a request is pending. The stack size is how the tests
 * follow progress: 2 means the form is shown and 3 means the login screen is on top.
 */
#include "account/RegisterViewController.h"

#include "account/LoginViewController.h"
#include "account/SecondPhoneRegisterVC.h"
#include "account/SecondPhoneRegisterView.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QLineEdit>

namespace {
// Typed on the first screen only and expected back as the username on the form's request, so the
// phone crosses from step one to step two.
const QString kPhone = QStringLiteral("13912345678");
} // namespace

// Registration from its first screen: the phone step, the form, the login screen on top.
class RegisterViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        // Accepted by default so that openForm reaches the form in every test.
        server.setReply(CodeStepView::checkCodeRequest(), ScriptedServer::Reply::json(R"({"success":1})"));
    }

    // The form, reached through an accepted code check.
    SecondPhoneRegisterView* openForm()
    {
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<RegisterViewController>()));
        processEvents();
        auto* first = qobject_cast<RegisterViewController*>(nav->topViewController());
        EXPECT_EQ(first->title(), QStringLiteral("用户注册"));
        first->phoneview()->firstTF()->setText(kPhone);
        first->phoneview()->secondTF()->setText(QStringLiteral("4821"));
        EXPECT_TRUE(tapButton(QStringLiteral("确定")));
        // Two controllers means the form screen has been pushed onto the first one.
        EXPECT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
        advance(1000);
        auto* second = qobject_cast<SecondPhoneRegisterVC*>(nav->topViewController());
        EXPECT_NE(second, nullptr);
        EXPECT_EQ(second->title(), QStringLiteral("用户注册"));
        // Returns nullptr when the top is not the form screen, so callers can ASSERT on it.
        return second ? second->form() : nullptr;
    }

    void fill(SecondPhoneRegisterView* form, const QString& password, const QString& repeat,
              const QString& referrer = {})
    {
        form->secondTF()->setText(password);
        form->thirdTF()->setText(repeat);
        // The referrer defaults to empty, so each fill also clears whatever an earlier case left
        // there.
        form->fourthTF()->setText(referrer);
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};

TEST_F(RegisterViewControllerTest, TheFormSendsThePhoneItWasGivenAndEndsOnALoginScreen)
{
    server.setReply(SecondPhoneRegisterView::registerRequest(),
                    ScriptedServer::Reply::json(R"({"success":1,"msg":"注册成功"})"));
    SecondPhoneRegisterView* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->fourthTF()->placeholderText(), QStringLiteral("推荐人ID,选填"));
    fill(form, QStringLiteral("abc12345"), QStringLiteral("abc12345"));
    ASSERT_TRUE(tapButton(QStringLiteral("立即注册")));
    // A third controller is the login screen pushed above the two registration screens.
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 3; }));

    const ScriptedServer::Request& sent = server.requests().last();
    EXPECT_EQ(sent.requestString, SecondPhoneRegisterView::registerRequest());
    QStringList keys;
    QStringList pieces;
    // Builds the pieces as key followed by value in the order formFields holds them, leaving out
    // sign. For example, type with value 1 gives "type1".
    for (const auto& [key, value] : sent.formFields) {
        keys << key;
        if (key != QLatin1String("sign"))
            pieces << key + value;
    }
    // Sorting makes the key check independent of the order in which fields are sent.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"pwd", "sign", "tid", "time", "type", "username"}));
    EXPECT_EQ(sent.field(QStringLiteral("username")), kPhone);
    EXPECT_EQ(sent.field(QStringLiteral("pwd")), Times::md5(QStringLiteral("abc12345")));
    EXPECT_EQ(sent.field(QStringLiteral("type")), QStringLiteral("1"));
    // With the referrer left blank, tid is sent as an empty text, not left out.
    EXPECT_EQ(sent.field(QStringLiteral("tid")), QString(""));
    // The sign must equal GetSignString over the other five pieces in sent order.
    EXPECT_EQ(sent.field(QStringLiteral("sign")), Times::GetSignString(pieces));

    EXPECT_FALSE(Hud::progress().isVisible());
    EXPECT_TRUE(form->isConfirm());
    EXPECT_NE(qobject_cast<LoginViewController*>(nav->topViewController()), nullptr);
    EXPECT_EQ(LoginToken::read(), QString("")) << "registration logs nobody in";
}

// Each input error shows its text, shakes its fields and sends nothing; the referrer is required
// only by the stored settings.
TEST_F(RegisterViewControllerTest, InputErrorsSendNothing)
{
    // These two stored settings are what this test sets to make the referrer required, as the
    // placeholder check confirms.
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("1"), ServerSettings::kExtendreg);
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("1"), ServerSettings::kCustomUnit);
    SecondPhoneRegisterView* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->fourthTF()->placeholderText(), QStringLiteral("推荐人ID,必填"));
    struct Case
    {
        const char* password;
        const char* repeat;
        const char* referrer;
        const char* notice;
        QList<QLineEdit*> shaken;
    };
    // The first case has 7 characters against a minimum of 8. The second has a 7-character repeat,
    // which triggers the confirm notice. In the third, a referrer of two spaces counts as missing.
    // The fourth is a mismatch, so both password fields shake.
    const Case cases[] = {
        {"abc1234", "abc1234", "7", "密码长度至少为8位", {form->secondTF()}},
        {"abc12345", "abc1234", "7", "请再次确认您的密码", {form->thirdTF()}},
        {"abc12345", "abc12345", "  ", "请输入推荐人ID", {form->fourthTF()}},
        {"abc12345", "abc12346", "7", "您两次输入的密码不一致", {form->secondTF(), form->thirdTF()}},
    };
    const int before = server.requestCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        fill(form, QString::fromUtf8(c.password), QString::fromUtf8(c.repeat), QString::fromUtf8(c.referrer));
        ASSERT_TRUE(tapButton(QStringLiteral("立即注册")));
        // Validation notices use the Info kind on the progress HUD, not the message HUD.
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
        EXPECT_EQ(Hud::progress().text(), QString::fromUtf8(c.notice));
        // 150 into the shake, a shaken field has moved off its resting x of 15 and an unshaken one
        // has not.
        advance(150);
        for (QLineEdit* field : {form->secondTF(), form->thirdTF(), form->fourthTF()})
            EXPECT_EQ(field->x() != 15, c.shaken.contains(field)) << field->objectName().toStdString();
        // Lets the shake and the notice end before the next case fills the form.
        advance(1000);
    }
    EXPECT_EQ(server.requestCount(), before);
}

TEST_F(RegisterViewControllerTest, ARefusalKeepsTheFilledForm)
{
    server.setReply(SecondPhoneRegisterView::registerRequest(),
                    ScriptedServer::Reply::json(R"({"success":0,"msg":"该手机号已注册"})"));
    SecondPhoneRegisterView* form = openForm();
    ASSERT_NE(form, nullptr);
    fill(form, QStringLiteral("abc12345"), QStringLiteral("abc12345"), QStringLiteral("42"));
    ASSERT_TRUE(tapButton(QStringLiteral("立即注册")));
    ASSERT_TRUE(waitFor([] { return Hud::message().text() == QStringLiteral("该手机号已注册"); }));
    // tid carries the typed referrer, 42.
    EXPECT_EQ(server.requests().last().field(QStringLiteral("tid")), QStringLiteral("42"));
    // A refusal leaves isConfirm false, the stack at two screens and the password still typed.
    EXPECT_FALSE(form->isConfirm());
    EXPECT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(form->secondTF()->text(), QStringLiteral("abc12345"));
}

TEST_F(RegisterViewControllerTest, ADoubleTapWhileTheRegistrationIsUnderWaySendsItOnce)
{
    // A reply that never comes keeps the first registration pending while the second tap happens.
    server.setReply(SecondPhoneRegisterView::registerRequest(), ScriptedServer::Reply::never());
    SecondPhoneRegisterView* form = openForm();
    ASSERT_NE(form, nullptr);
    fill(form, QStringLiteral("abc12345"), QStringLiteral("abc12345"));
    const int before = server.requestCount();
    ASSERT_TRUE(tapButton(QStringLiteral("立即注册")));
    ASSERT_TRUE(tapButton(QStringLiteral("立即注册")));
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == before + 1; }));
    // waitFor returns false when it times out, so EXPECT_FALSE means no second request came within
    // 300.
    EXPECT_FALSE(waitFor([&] { return server.requestCount() > before + 1; }, 300));
}

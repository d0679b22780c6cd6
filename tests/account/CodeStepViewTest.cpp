/*
 * Exercises the verification-code step in the screens that embed it: the registration screen's
 * phone view and the forgotten-password screen's phone and e-mail views, all talking to a
 * ScriptedServer. open() builds a fresh navigation stack for the host and returns its step view.
 * Tests fill firstTF and secondTF, tap the step's own buttons through tapIn, then inspect the hud,
 * field positions, the countdown button and the recorded requests. sortedKeys and signedOverAll
 * check a request's set of fields and that its "sign" matches Times::GetSignString over the other
 * fields. The server lives as long as the fixture, so request indices keep growing across loop
 * cases.
 */
#include "account/FirstEmailRegisterView.h"
#include "account/ForgetViewController.h"
#include "account/RegisterViewController.h"
#include "account/ResetPwdViewController.h"
#include "account/SecondPhoneRegisterVC.h"
#include "account/firstPhoneRegisterView.h"
#include "platform/foundation/Configuration.h"
#include "platform/ui/CountdownButton.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QLineEdit>

namespace {
// A reply whose "success" is the number 1, which the tests treat as acceptance.
const QByteArray kAccepted = R"({"success":1,"msg":"ok"})";

// The keys of a request, sorted, and whether its "sign" is the signature over all the others.
QStringList sortedKeys(const ScriptedServer::Request& request)
{
    QStringList keys;
    for (const auto& [key, value] : request.formFields)
        keys.append(key);
    // Sorting makes the comparison independent of the order in which the fields were sent.
    keys.sort();
    return keys;
}

bool signedOverAll(const ScriptedServer::Request& request)
{
    // Each piece is key then value with no separator, in formFields order, skipping "sign". Fields
    // time=5 and type=1 give the pieces "time5" and "type1".
    QStringList pieces;
    for (const auto& [key, value] : request.formFields)
        if (key != QLatin1String("sign"))
            pieces.append(key + value);
    return request.field(QStringLiteral("sign")) == Times::GetSignString(pieces);
}
} // namespace

// The code steps in their real hosts: registration's phone step (which asks the service to check the
// number) and the reset screen's phone and e-mail steps.
class CodeStepViewTest : public UiTest
{
protected:
    // The three step views the tests reach, each through its own host screen.
    enum class Host { Register, ForgetPhone, ForgetEmail };

    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
    }

    CodeStepView* open(Host host)
    {
        if (host == Host::Register) {
            // Registration's step is its phone view; the screen's root is replaced each time, so
            // no state carries over from an earlier case.
            nav = setRoot(std::make_unique<NavigationController>(std::make_unique<RegisterViewController>()));
            processEvents();
            return qobject_cast<RegisterViewController*>(nav->topViewController())->phoneview();
        }
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ForgetViewController>()));
        processEvents();
        auto* forget = qobject_cast<ForgetViewController*>(nav->topViewController());
        if (host == Host::ForgetPhone)
            return forget->phoneview();
        // EXPECT rather than ASSERT, since this helper returns a value. The forgotten-password
        // screen opens on its phone step, so the e-mail step needs the switch button tapped and a
        // second advanced before its view is returned.
        EXPECT_TRUE(tapButton(QStringLiteral("邮箱找回")));
        advance(1000);
        return forget->emailView();
    }

    bool tapIn(CodeStepView* step, const QString& text)
    {
        // Searches only the step's own children, so a button with the same title elsewhere on the
        // screen is not tapped; returns false when no button matches.
        for (QAbstractButton* button : step->findChildren<QAbstractButton*>())
            if (button->text() == text)
                return tap(button);
        return false;
    }

    const ScriptedServer::Request* waitForRequest(int count)
    {
        // count is 1-based and cumulative: waitForRequest(2) returns the second request recorded
        // since the fixture began, or null on timeout.
        if (!waitFor([&] { return server.requestCount() >= count; }))
            return nullptr;
        return &server.requests().at(count - 1);
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};

// Nothing is sent while the first field is blank or malformed, or the code is empty; a blank field
// shakes, a malformed one only says so.
// The code button closes the row of the code field: its right edge is the other fields' on every
// screen width (at 414 points it stopped 14 short).
TEST_F(CodeStepViewTest, TheCodeButtonEndsWhereTheFieldsEnd)
{
    // Three screen widths, each with two hosts.
    for (const QSize screen : {QSize(320, 568), QSize(375, 667), QSize(414, 736)}) {
        SCOPED_TRACE(screen.width());
        window().setScreenSize(screen);
        for (Host host : {Host::Register, Host::ForgetEmail}) {
            CodeStepView* step = open(host);
            const QRect button = step->getBtn()->geometry();
            // QRect::right() is inclusive, so equal values mean the button and the fields end on
            // the same pixel column.
            EXPECT_EQ(button.right(), step->firstTF()->geometry().right());
            // The button must start past the code field's last column and share its top, so the
            // two never overlap.
            EXPECT_GT(button.left(), step->secondTF()->geometry().right());
            EXPECT_EQ(button.top(), step->secondTF()->geometry().top());
        }
    }
}

TEST_F(CodeStepViewTest, InputIsCheckedBeforeAnythingIsSent)
{
    struct Case
    {
        Host host;
        const char* first;
        const char* code;
        const char* button;
        const char* notice;
        const char* shaken;
    };
    // shaken names the field expected to move; nullptr means neither moves.
    const Case cases[] = {
        {Host::ForgetPhone, "", "", "点击获取验证码", "请输入手机号码", "firstTF"},
        {Host::ForgetPhone, " \t ", "1234", "确定", "请输入手机号码", "firstTF"},
        {Host::ForgetPhone, "139 12345678", "", "点击获取验证码", "请输入正确的手机号码格式", nullptr},
        {Host::ForgetPhone, "12345678901", "1234", "确定", "请输入正确的手机号码格式", nullptr},
        {Host::ForgetPhone, "13912345678", "", "确定", "请输入验证码", "secondTF"},
        {Host::ForgetEmail, "", "", "点击获取验证码", "请输入邮箱号码", "firstTF"},
        {Host::ForgetEmail, "user@", "", "点击获取验证码", "请输入正确的邮箱格式", nullptr},
        {Host::ForgetEmail, "user example.com", "1234", "确定", "请输入正确的邮箱格式", nullptr},
        {Host::ForgetEmail, "user@example.com", "", "确定", "请输入验证码", "secondTF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.button);
        CodeStepView* step = open(c.host);
        step->firstTF()->setText(QString::fromUtf8(c.first));
        step->secondTF()->setText(QString::fromUtf8(c.code));
        ASSERT_TRUE(tapIn(step, QString::fromUtf8(c.button)));
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
        EXPECT_EQ(Hud::progress().text(), QString::fromUtf8(c.notice));
        // Positions are taken right after the tap, before the shake starts, and compared 150 ms
        // in.
        const QPoint before = step->firstTF()->pos();
        const QPoint codeBefore = step->secondTF()->pos();
        advance(150);
        // For a null shaken the && gives false, so neither field may have moved.
        EXPECT_EQ(step->firstTF()->pos() != before, c.shaken && QByteArray(c.shaken) == "firstTF");
        EXPECT_EQ(step->secondTF()->pos() != codeBefore, c.shaken && QByteArray(c.shaken) == "secondTF");
        advance(1000);
        Hud::progress().dismiss();
    }
    // Nine taps across the cases and still no request.
    EXPECT_EQ(server.requestCount(), 0);
}

// The code request: the first field as typed, "type" by the kind of step whatever the host, and
// "check" 1 only for registration; signed over all of its fields.
TEST_F(CodeStepViewTest, TheCodeRequestCarriesTypeAndCheckAndIsSigned)
{
    struct Case
    {
        Host host;
        const char* first;
        const char* type;
        const char* check;
    };
    server.setReply(CodeStepView::getCodeRequest(), ScriptedServer::Reply::json(kAccepted));
    // The type follows the kind of step, 1 for phone and 2 for e-mail, in either host. check is 1
    // only under registration, and the e-mail is sent with its case as typed.
    const Case cases[] = {{Host::Register, "13912345678", "1", "1"},
                          {Host::ForgetPhone, "15800158000", "1", "0"},
                          {Host::ForgetEmail, "User@Example.COM", "2", "0"}};
    // Counts every request across cases, since the server's log is never cleared.
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        CodeStepView* step = open(c.host);
        step->firstTF()->setText(QString::fromUtf8(c.first));
        ASSERT_TRUE(tapIn(step, QStringLiteral("点击获取验证码")));
        EXPECT_EQ(Hud::progress().text(), QStringLiteral("正在获取验证码..."));
        const ScriptedServer::Request* request = waitForRequest(++sent);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->requestString, CodeStepView::getCodeRequest());
        // Exactly these five fields, no more.
        EXPECT_EQ(sortedKeys(*request), (QStringList{"check", "sign", "time", "type", "username"}));
        EXPECT_EQ(request->field(QStringLiteral("username")), QString::fromUtf8(c.first));
        EXPECT_EQ(request->field(QStringLiteral("type")), QString::fromUtf8(c.type));
        EXPECT_EQ(request->field(QStringLiteral("check")), QString::fromUtf8(c.check));
        EXPECT_TRUE(signedOverAll(*request));
    }
}

// A sent code disables the button for 60 seconds of countdown; then it offers a new code, and the
// confirm button works throughout.
TEST_F(CodeStepViewTest, ASentCodeHoldsTheButtonForSixtySeconds)
{
    server.setReply(CodeStepView::getCodeRequest(), ScriptedServer::Reply::json(kAccepted));
    server.setReply(CodeStepView::checkCodeRequest(),
                    ScriptedServer::Reply::json(R"({"success":0,"msg":"x"})"));
    CodeStepView* step = open(Host::ForgetPhone);
    CountdownButton* getBtn = step->getBtn();
    step->firstTF()->setText(QStringLiteral("13912345678"));
    ASSERT_TRUE(tap(getBtn));
    ASSERT_TRUE(waitFor([&] { return !getBtn->isEnabled(); }));
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Success);
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("验证码已下发,请注意查收"));
    // The countdown starts at 60 once the code reply reports success.
    EXPECT_EQ(getBtn->text(), QStringLiteral("剩余60秒"));

    // Each second lowers the count by one.
    advance(1000);
    EXPECT_EQ(getBtn->text(), QStringLiteral("剩余59秒"));
    EXPECT_FALSE(tap(getBtn)) << "disabled while counting";
    step->secondTF()->setText(QStringLiteral("1234"));
    // The confirm button still works while the code button is counting down.
    ASSERT_TRUE(tapIn(step, QStringLiteral("确定")));
    ASSERT_NE(waitForRequest(2), nullptr);
    EXPECT_EQ(server.requests().at(1).requestString, CodeStepView::checkCodeRequest());

    // 58 more seconds, 59 in all, leaves one second on the label and the button still disabled.
    advance(58000);
    EXPECT_EQ(getBtn->text(), QStringLiteral("剩余1秒"));
    EXPECT_FALSE(getBtn->isEnabled());
    advance(1000);
    // At 60 seconds the button comes back with a different label from the first one.
    EXPECT_EQ(getBtn->text(), QStringLiteral("点击重新获取"));
    EXPECT_TRUE(getBtn->isEnabled());
    ASSERT_TRUE(tap(getBtn));
    ASSERT_NE(waitForRequest(3), nullptr);
    // A fresh code starts a new 60-second countdown.
    ASSERT_TRUE(waitFor([&] { return getBtn->text() == QStringLiteral("剩余60秒"); }));
}

// A code request that is no success, or fails, starts no countdown; the service's message shows.
TEST_F(CodeStepViewTest, ARefusedOrFailedCodeRequestStartsNoCountdown)
{
    struct Case
    {
        ScriptedServer::Reply reply;
        const char* message;
    };
    // Cases: success 0; success given as the string "1", which is not taken as acceptance; an HTML
    // body; HTTP 500. The last two have no message, so only an error kind is expected.
    const Case cases[] = {
        {ScriptedServer::Reply::json(R"({"success":0,"msg":"该手机号已注册"})"), "该手机号已注册"},
        {ScriptedServer::Reply::json(R"({"success":"1","msg":"发送太频繁"})"), "发送太频繁"},
        {ScriptedServer::Reply::with("text/html", "<html>oops</html>"), nullptr},
        {ScriptedServer::Reply::json("{}", 500), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body.toStdString());
        server.setReply(CodeStepView::getCodeRequest(), c.reply);
        CodeStepView* step = open(Host::Register);
        step->firstTF()->setText(QStringLiteral("13912345678"));
        const int before = server.requestCount();
        ASSERT_TRUE(tapIn(step, QStringLiteral("点击获取验证码")));
        // Waits until the hud has left its progress state, whichever outcome that turns out to be.
        ASSERT_TRUE(waitFor([&] { return Hud::progress().kind() != Hud::Kind::Progress; }));
        EXPECT_EQ(server.requestCount(), before + 1);
        if (c.message)
            EXPECT_EQ(Hud::message().text(), QString::fromUtf8(c.message));
        else
            EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Error);
        advance(1000);
        // After a second the button is enabled and keeps its original label, so no countdown
        // began.
        EXPECT_TRUE(step->getBtn()->isEnabled());
        EXPECT_EQ(step->getBtn()->text(), QStringLiteral("点击获取验证码"));
        Hud::progress().dismiss();
        Hud::message().dismiss();
    }
}

// The check sends the code as typed (spaces too) for the first field as it stands; only an accepted
// check hands that value on, and the verdict follows the last reply.
TEST_F(CodeStepViewTest, TheCheckSendsTheCodeAsTypedAndOnlyAnAcceptanceGoesOn)
{
    CodeStepView* step = open(Host::ForgetPhone);
    step->firstTF()->setText(QStringLiteral("13912345678"));
    // A code of only spaces still goes out, unlike a blank phone.
    step->secondTF()->setText(QStringLiteral("  "));
    server.setReply(CodeStepView::checkCodeRequest(),
                    ScriptedServer::Reply::json(R"({"success":0,"msg":"验证码错误"})"));
    ASSERT_TRUE(tapIn(step, QStringLiteral("确定")));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("正在验证验证码..."));
    const ScriptedServer::Request* request = waitForRequest(1);
    ASSERT_NE(request, nullptr);
    // "captch" is the field name as sent; the check carries neither type nor check.
    EXPECT_EQ(sortedKeys(*request), (QStringList{"captch", "sign", "time", "username"}));
    EXPECT_EQ(request->field(QStringLiteral("captch")), QStringLiteral("  "));
    EXPECT_TRUE(signedOverAll(*request));
    ASSERT_TRUE(waitFor([] { return Hud::message().text() == QStringLiteral("验证码错误"); }));
    // A refused check leaves isConfirm false and pushes nothing.
    EXPECT_FALSE(step->isConfirm());
    EXPECT_EQ(nav->viewControllers().size(), 1);

    // The phone is changed before the second check; that check must carry the new number.
    step->firstTF()->setText(QStringLiteral("15800158000"));
    server.setReply(CodeStepView::checkCodeRequest(), ScriptedServer::Reply::json(kAccepted));
    ASSERT_TRUE(tapIn(step, QStringLiteral("确定")));
    // An accepted check on the phone step pushes the password-reset screen.
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    EXPECT_TRUE(step->isConfirm());
    EXPECT_FALSE(Hud::progress().isVisible());
    // at(1) is the second request, which is the accepted check.
    EXPECT_EQ(server.requests().at(1).field(QStringLiteral("username")), QStringLiteral("15800158000"));
    EXPECT_NE(qobject_cast<ResetPwdViewController*>(nav->topViewController()), nullptr);
}

// Each button sends once while its request is under way, however often it is tapped; once the reply
// is in, a tap sends again.
TEST_F(CodeStepViewTest, ADoubleTapWhileARequestIsUnderWaySendsItOnce)
{
    // Neither reply ever arrives unless released, so each request stays under way.
    for (const QString& request : {CodeStepView::getCodeRequest(), CodeStepView::checkCodeRequest()})
        server.setReply(request, ScriptedServer::Reply::never());
    CodeStepView* step = open(Host::ForgetPhone);
    step->firstTF()->setText(QStringLiteral("13912345678"));
    step->secondTF()->setText(QStringLiteral("1234"));
    for (const char* button : {"点击获取验证码", "确定"}) {
        SCOPED_TRACE(button);
        const int before = server.requestCount();
        ASSERT_TRUE(tapIn(step, QString::fromUtf8(button)));
        // Tapped again at once, while the first request is still unanswered.
        ASSERT_TRUE(tapIn(step, QString::fromUtf8(button)));
        ASSERT_NE(waitForRequest(before + 1), nullptr);
        // No second request may arrive within 300 ms.
        EXPECT_FALSE(waitFor([&] { return server.requestCount() > before + 1; }, 300));
    }
    // Only the check is released; the code request stays held.
    server.answerHeld(CodeStepView::checkCodeRequest(),
                      ScriptedServer::Reply::json(R"({"success":0,"msg":"验证码错误"})"));
    ASSERT_TRUE(waitFor([] { return Hud::message().text() == QStringLiteral("验证码错误"); }));
    // Once the check's reply is in, the confirm button sends a third request.
    ASSERT_TRUE(tapIn(step, QStringLiteral("确定")));
    EXPECT_NE(waitForRequest(3), nullptr);
}

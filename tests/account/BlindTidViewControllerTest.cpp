/*
 * Drives the phone-binding screen inside a navigation controller against a ScriptedServer. It
 * checks the layout, the order of the input checks, the referrer rule read from stored settings,
 * the code request and the final user update. SetUp points Configuration's baseUrl at the scripted
 * server, stores a login token and swaps RootSwitcher's handler for a counter, so a finished
 * binding shows up as rootSwitches_ reaching 1. Tests that depend on the referrer rule store it
 * with setReferrerRule() before calling open(). sent() lets tests compare request counts taken
 * before and after a tap.
 */
#include "account/BlindTidViewController.h"

#include "account/CodeStepView.h"
#include "kit/RootSwitcher.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/CountdownButton.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"
#include "service/Times.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QLineEdit>

// The binding screen as the login completion pushes it, against a scripted service.
class BlindTidViewControllerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Runs in SetUp, ahead of any open(), so the screens opened by every test address the
        // scripted server.
        Configuration::shared().set(QStringLiteral("baseUrl"), server_.baseUrl());
        // The lambda captures this fixture, so TearDown has to clear the handler again.
        RootSwitcher::setHandler([this] { ++rootSwitches_; });
        // The update request's "token" field is expected to carry exactly this value.
        LoginToken::store(QStringLiteral("tok-bind"));
    }

    void TearDown() override
    {
        RootSwitcher::setHandler({});
        UiTest::TearDown();
    }

    BlindTidViewController* open()
    {
        // processEvents lets the pushed screen lay itself out before tests read its geometry;
        // qobject_cast yields null if the top screen is of another type.
        auto* nav =
            setRoot(std::make_unique<NavigationController>(std::make_unique<BlindTidViewController>()));
        processEvents();
        return qobject_cast<BlindTidViewController*>(nav->topViewController());
    }

    void setReferrerRule(const char* extendreg, const char* customUnit)
    {
        UserDefaults& defaults = UserDefaults::standardUserDefaults();
        // Removed first so a value left by an earlier loop case cannot linger into a case that
        // passes null.
        defaults.removeObjectForKey(ServerSettings::kExtendreg);
        // A null extendreg leaves the key absent, which differs from storing an empty string; the
        // tests expect any stored value, empty included, to count.
        if (extendreg)
            defaults.setObject(QString::fromUtf8(extendreg), ServerSettings::kExtendreg);
        defaults.setObject(QString::fromUtf8(customUnit), ServerSettings::kCustomUnit);
    }

    int sent(const QString& requestString) const
    {
        int count = 0;
        // Adds each match as a bool, 0 or 1. For example, two check requests and one code request
        // give sent(check) == 2.
        for (const ScriptedServer::Request& request : server_.requests())
            count += request.requestString == requestString;
        return count;
    }

    // Answers each request by its request string, as scripted with setReply, and records all of
    // them in order.
    ScriptedServer server_;
    int rootSwitches_ = 0;
};

TEST_F(BlindTidViewControllerTest, ShowsItsHintFieldsAndButtonsInPlace)
{
    BlindTidViewController* screen = open();
    EXPECT_EQ(screen->title(), QStringLiteral("绑定手机"));
    EXPECT_TRUE(shows(QStringLiteral(
        "为了您能正常接收返利，请绑定您的手机号码，若有推荐人ID，请填写，您和您的推荐人都将获得奖励~")));
    const QRect referrer = screen->fourthTF()->geometry();
    // Mapped into the screen's view because the phone field may sit inside a child widget.
    const QPoint phone = screen->firstTF()->mapTo(screen->view(), QPoint(0, 0));
    // Expected geometry: the referrer field at x 15 and 345 wide, with the phone field 20 points
    // below it. QRect::bottom() is the last row inside the rectangle, hence the +1: a referrer at
    // y 100 with height 40 has bottom() 139, so the phone sits at y 160.
    EXPECT_EQ(referrer.x(), 15);
    EXPECT_EQ(referrer.width(), 345);
    EXPECT_EQ(phone, QPoint(15, referrer.bottom() + 1 + 20));
    EXPECT_EQ(screen->firstTF()->placeholderText(), QStringLiteral("请输入手机号"));
    EXPECT_EQ(screen->secondTF()->placeholderText(), QStringLiteral("请输入验证码"));
    EXPECT_EQ(screen->getBtn()->text(), QStringLiteral("点击获取验证码"));
    EXPECT_NE(findButton(QStringLiteral("确定")), nullptr);
}

// "extendreg" stored (any value, even empty) and "CustomUnit" "1" make the referrer required: its
// placeholder says so and a blank one stops the confirmation before the code is checked.
TEST_F(BlindTidViewControllerTest, TheReferrerRuleDecidesWhetherABlankReferrerStopsTheCheck)
{
    struct Case
    {
        const char* extendreg;
        const char* customUnit;
        bool required;
    };
    // The check is never answered, so a sent check shows only as a rising request count, never as
    // the screen moving on.
    server_.setReply(CodeStepView::checkCodeRequest(), ScriptedServer::Reply::never());
    for (const Case& c :
         {Case{"1", "1", true}, Case{"", "1", true}, Case{nullptr, "1", false}, Case{"1", "元", false}}) {
        SCOPED_TRACE(std::string(c.extendreg ? c.extendreg : "(none)") + " / " + c.customUnit);
        setReferrerRule(c.extendreg, c.customUnit);
        BlindTidViewController* screen = open();
        EXPECT_EQ(screen->fourthTF()->placeholderText(),
                  c.required ? QStringLiteral("推荐人ID,必填") : QStringLiteral("推荐人ID,选填"));
        // Taken per case, because checks from earlier cases stay unanswered and remain in the log.
        const int before = sent(CodeStepView::checkCodeRequest());
        // A single space, so a required referrer is refused even when the field is not strictly
        // empty.
        screen->fourthTF()->setText(QStringLiteral(" "));
        screen->firstTF()->setText(QStringLiteral("13912345678"));
        screen->secondTF()->setText(QStringLiteral("4821"));
        ASSERT_TRUE(tapButton(QStringLiteral("确定")));
        if (c.required) {
            EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
            EXPECT_EQ(Hud::progress().text(), QStringLiteral("请输入推荐人ID"));
            // 150 ms into the shake the field has left x 15; the further 1000 ms lets it settle
            // and the notice clear before the next case.
            advance(150);
            EXPECT_NE(screen->fourthTF()->x(), 15) << "the referrer field shakes";
            advance(1000);
        }
        // Required: no check within 300 ms, so waitFor gives false. Optional: the check arrives
        // within 5000 ms, so waitFor gives true.
        EXPECT_EQ(
            waitFor([&] { return sent(CodeStepView::checkCodeRequest()) > before; }, c.required ? 300 : 5000),
            !c.required);
        Hud::progress().dismiss();
    }
}

// The phone's checks come first, then the code's, then the referrer's.
TEST_F(BlindTidViewControllerTest, InputsAreCheckedPhoneFirst)
{
    // The referrer is made required so that the last case, with the referrer field still blank,
    // gets as far as the referrer's notice.
    setReferrerRule("1", "1");
    struct Case
    {
        const char* phone;
        const char* code;
        const char* notice;
    };
    BlindTidViewController* screen = open();
    // Each case supplies what the previous one lacked: an empty phone, a 7-digit phone, a valid
    // phone without a code, then a one-character code.
    for (const Case& c :
         {Case{"", "", "请输入手机号码"}, Case{"1391234", "", "请输入正确的手机号码格式"},
          Case{"13912345678", "", "请输入验证码"}, Case{"13912345678", "1", "请输入推荐人ID"}}) {
        SCOPED_TRACE(c.notice);
        screen->firstTF()->setText(QString::fromUtf8(c.phone));
        screen->secondTF()->setText(QString::fromUtf8(c.code));
        ASSERT_TRUE(tapButton(QStringLiteral("确定")));
        EXPECT_EQ(Hud::progress().text(), QString::fromUtf8(c.notice));
        advance(1000);
    }
    // None of the four taps may reach the server.
    EXPECT_EQ(server_.requestCount(), 0);
}

TEST_F(BlindTidViewControllerTest, TheCodeRequestAsksForAnSmsWithoutTheRegistrationCheck)
{
    server_.setReply(CodeStepView::getCodeRequest(), ScriptedServer::Reply::json(R"({"success":1})"));
    BlindTidViewController* screen = open();
    screen->firstTF()->setText(QStringLiteral("13912345678"));
    ASSERT_TRUE(tap(screen->getBtn()));
    ASSERT_TRUE(waitFor([this] { return Hud::progress().kind() == Hud::Kind::Success; }));
    const ScriptedServer::Request& request = server_.requests().last();
    EXPECT_EQ(request.field(QStringLiteral("username")), QStringLiteral("13912345678"));
    EXPECT_EQ(request.field(QStringLiteral("type")), QStringLiteral("1"));
    // "check" is 0 here, whereas registration's code step sends 1.
    EXPECT_EQ(request.field(QStringLiteral("check")), QStringLiteral("0"));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("验证码已下发,请注意查收"));
    // A disabled button means the countdown started after the success reply.
    EXPECT_FALSE(screen->getBtn()->isEnabled());
}

// The record gets the phone and referrer that the code check went out with, even when the fields
// change while it is under way; then the window gets a new tab shell.
TEST_F(BlindTidViewControllerTest, TheBindingWritesWhatTheCodeCheckVerified)
{
    // The referrer is optional; it is still filled in, to see which value the update carries.
    setReferrerRule(nullptr, "元");
    // Holding the check open leaves room to edit the fields while it is under way.
    server_.setReply(CodeStepView::checkCodeRequest(), ScriptedServer::Reply::never());
    server_.setReply(BlindTidViewController::updateUserRequest(),
                     ScriptedServer::Reply::json(R"({"success":1,"msg":"修改成功"})"));
    BlindTidViewController* screen = open();
    screen->fourthTF()->setText(QStringLiteral("100001"));
    screen->firstTF()->setText(QStringLiteral("13912345678"));
    screen->secondTF()->setText(QStringLiteral("4821"));
    ASSERT_TRUE(tapButton(QStringLiteral("确定")));
    ASSERT_TRUE(waitFor([this] { return sent(CodeStepView::checkCodeRequest()) == 1; }));
    screen->fourthTF()->setText(QStringLiteral("999999"));
    screen->firstTF()->setText(QStringLiteral("13700000000"));

    // Releases the held check with a success, which lets the update go out.
    server_.answerHeld(CodeStepView::checkCodeRequest(), ScriptedServer::Reply::json(R"({"success":1})"));
    ASSERT_TRUE(waitFor([this] { return rootSwitches_ == 1; }));
    const ScriptedServer::Request& update = server_.requests().last();
    EXPECT_EQ(update.requestString, BlindTidViewController::updateUserRequest());
    // The phone the check went out with, not the 13700000000 typed afterwards.
    EXPECT_EQ(update.field(QStringLiteral("phone")), QStringLiteral("13912345678"));
    EXPECT_EQ(update.field(QStringLiteral("tid")), QStringLiteral("100001"));
    EXPECT_EQ(update.field(QStringLiteral("token")), QStringLiteral("tok-bind"));
    // Recomputes the signature from every field but "sign", each as key followed by value, in
    // formFields order.
    QStringList pieces;
    for (const auto& [key, value] : update.formFields)
        if (key != QLatin1String("sign"))
            pieces.append(key + value);
    EXPECT_EQ(update.field(QStringLiteral("sign")), Times::GetSignString(pieces));
    EXPECT_FALSE(Hud::progress().isVisible());
}

TEST_F(BlindTidViewControllerTest, ARefusedUpdateShowsTheServicesMessageAndKeepsTheScreen)
{
    server_.setReply(CodeStepView::checkCodeRequest(), ScriptedServer::Reply::json(R"({"success":1})"));
    server_.setReply(BlindTidViewController::updateUserRequest(),
                     ScriptedServer::Reply::json(R"({"success":0,"msg":"请先验证手机号码"})"));
    BlindTidViewController* screen = open();
    screen->firstTF()->setText(QStringLiteral("13912345678"));
    screen->secondTF()->setText(QStringLiteral("4821"));
    ASSERT_TRUE(tapButton(QStringLiteral("确定")));
    ASSERT_TRUE(waitFor([] { return Hud::message().isVisible(); }));
    EXPECT_EQ(Hud::message().text(), QStringLiteral("请先验证手机号码"));
    // The referrer field was left blank, so "tid" goes out as an empty string.
    EXPECT_EQ(server_.requests().last().field(QStringLiteral("tid")), QString(""));
    // A refused update must not replace the window's root.
    EXPECT_EQ(rootSwitches_, 0);
}

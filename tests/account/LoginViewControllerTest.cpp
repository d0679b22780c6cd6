/*
 * Tests the login screen through three fixtures that share a scripted or sandboxed service and a
 * counting RootSwitcher handler. LoginViewControllerTest puts a plain screen at the bottom of a
 * navigation stack, pushes login screens above it and calls their completion handlers directly
 * with parsed replies. It then checks the stored token, both HUDs, the stack, callbacks and root
 * switches. LoginScreenTest opens the login screen as the stack's root on a chosen screen size and
 * drives it by taps, typing and keys. LoginRoadTest taps through a password login against the
 * sandbox service, which verifies what is sent.
 */
#include "account/LoginViewController.h"

#include "account/BlindTidViewController.h"
#include "account/ForgetViewController.h"
#include "account/RegisterViewController.h"
#include "kit/OrderRecorder.h"
#include "kit/PendingOrderRecords.h"
#include "kit/RootSwitcher.h"
#include "kit/WebLoginRoute.h"
#include "platform/foundation/Configuration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/Times.h"
#include "support/SandboxUiTest.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
// The token is appended to this prefix, and sessionPageRequested compares whole request strings,
// so only the page for that exact token counts.
const QString kSessionPage = QStringLiteral("act=api&ctrl=is_app&token=");
} // namespace

// A web page's screen at the bottom of the stack, and the login screen the way its bridge pushes it.
class LoginViewControllerTest : public UiTest
{
protected:
    // The base URL is set before any screen exists, so every request the screens make goes to the
    // scripted server.
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
        // Root switches only bump a counter, so the window keeps this stack and the tests can
        // count how many switches happen. The lambda captures this, which is why TearDown clears
        // it.
        RootSwitcher::setHandler([this] { ++rootSwitches; });
        // The window owns the stack through setRoot; nav and webPage are only observing pointers
        // into it.
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
        webPage = nav->topViewController();
    }

    void TearDown() override
    {
        // Both are process-wide and hold lambdas that may capture this fixture, so they are
        // emptied before it is destroyed. Otherwise a later test would call into a dead object.
        RootSwitcher::setHandler({});
        WebLoginRoute::setFactory({});
        UiTest::TearDown();
    }

    // Scans every recorded request in order and returns false when none match, including when
    // nothing was sent at all.
    bool sessionPageRequested(const QString& token) const
    {
        for (const ScriptedServer::Request& request : server.requests())
            if (request.requestString == kSessionPage + token)
                return true;
        return false;
    }

    // The flags and the callback are set before the push, so the screen is fully configured when
    // it appears. The raw pointer is taken before the move because the stack owns the screen
    // afterwards.
    LoginViewController* pushLogin(bool fromWeb, bool withCallBack)
    {
        auto screen = std::make_unique<LoginViewController>();
        screen->setIsFromWeb(fromWeb);
        if (withCallBack)
            screen->setCallBackBlock([this] { ++callBacks; });
        LoginViewController* login = screen.get();
        nav->pushViewController(std::move(screen), false);
        processEvents();
        return login;
    }

    // Back to the web page with no login, no HUD and nothing counted.
    void reset()
    {
        // Pops without animation first and lets events run, so the next case starts with the web
        // page on top. Then the token, both HUDs and the counters are cleared, so each case's
        // checks see only its own effects.
        nav->popToRootViewController(false);
        processEvents();
        LoginToken::remove();
        Hud::progress().dismiss();
        Hud::message().dismiss();
        rootSwitches = 0;
        callBacks = 0;
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
    ViewController* webPage = nullptr;
    int rootSwitches = 0;
    int callBacks = 0;
};

// This local callBacks hides the fixture's field, so it counts only the block handed to
// WebLoginRoute::push.
TEST_F(LoginViewControllerTest, ALoginFromAWebPageTellsTheWebSessionReturnsAndCallsBack)
{
    // Installs the factory that WebLoginRoute::push uses to build the login screen; TearDown
    // empties it again.
    LoginViewController::registerWebLoginRoute();
    int callBacks = 0;
    ASSERT_TRUE(WebLoginRoute::push(webPage, [&] { ++callBacks; }));
    // Moves the test clock past the push so the new screen is on top before it is looked up.
    advance(1000);
    auto* login = qobject_cast<LoginViewController*>(nav->topViewController());
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isFromWeb());
    EXPECT_EQ(login->title(), QStringLiteral("登录"));

    // The token is stored and the block runs synchronously inside the completion, before any event
    // is processed. The pop back to the web page only shows after processEvents.
    login->passwordLoginCompletion(JsonValue::fromJson(R"({"success":1,"data":{"token":"web-tok"}})"));
    EXPECT_EQ(LoginToken::read(), QStringLiteral("web-tok"));
    EXPECT_EQ(callBacks, 1);
    processEvents();
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*>{webPage});
    // The session page outlives the login screen that opened it.
    EXPECT_TRUE(waitFor([&] { return sessionPageRequested(QStringLiteral("web-tok")); }, 20000));
    EXPECT_EQ(rootSwitches, 0);
}

// No web flag and no block are set, so this is the app's own login path.
TEST_F(LoginViewControllerTest, AnyOtherLoginGivesTheWindowANewTabShell)
{
    auto screen = std::make_unique<LoginViewController>();
    LoginViewController* login = screen.get();
    nav->pushViewController(std::move(screen), false);
    processEvents();

    login->passwordLoginCompletion(JsonValue::fromJson(R"({"success":1,"data":{"token":"tok"}})"));
    EXPECT_EQ(LoginToken::read(), QStringLiteral("tok"));
    EXPECT_EQ(rootSwitches, 1);
    // The login screen stays on top because the counting handler replaces the real root switch.
    EXPECT_EQ(nav->topViewController(), login);
}

// One pending record (order "111" with its own token) is queued before the login. The scripted
// success reply lets it be removed once sent.
TEST_F(LoginViewControllerTest, ALoginSendsTheOrderRecordsStillPending)
{
    server.setReply(OrderRecorder::requestString(), ScriptedServer::Reply::json(R"({"success":1})"));
    PendingOrderRecords::add({QStringLiteral("111"), QStringLiteral("tok-1")});
    auto screen = std::make_unique<LoginViewController>();
    LoginViewController* login = screen.get();
    nav->pushViewController(std::move(screen), false);
    processEvents();

    login->passwordLoginCompletion(JsonValue::fromJson(R"({"success":1,"data":{"token":"tok"}})"));
    // The list empties only after the recorder request succeeds, so the last request seen is that
    // one.
    ASSERT_TRUE(waitFor([] { return PendingOrderRecords::all().isEmpty(); }));
    const ScriptedServer::Request& record = server.requests().last();
    EXPECT_EQ(record.requestString, OrderRecorder::requestString());
    EXPECT_EQ(record.field(QStringLiteral("oid")), QStringLiteral("111"));
}

namespace {
// Cases compare storedToken with this by pointer, so a null entry means no login is expected.
const char* const kNoToken = nullptr;
} // namespace

// The login completion of the password reply: what is stored, what the HUDs show and where the user
// ends up, for the login screen pushed by a web page (with or without its block) or from the app.
TEST_F(LoginViewControllerTest, PasswordLoginCompletionStoresOnlyARealTokenAndLeavesOnlyThen)
{
    // Each case is one reply handled by a fresh screen, with the token expected in storage and the
    // text expected on the message HUD.
    struct Case
    {
        const char* reply;
        bool fromWeb;
        bool withCallBack;
        const char* storedToken;
        // The message HUD's error text; nullptr when it shows nothing.
        const char* message;
    };
    // Only the first three rows log in. A missing, empty or null data, a blank token, a zero
    // success, or a success given as the string "1" all store nothing and show the failure text.
    // The one exception is a zero success with a non-blank msg, which shows that msg instead.
    const Case cases[] = {
        {R"({"success":1,"data":{"token":"tok-a"}})", false, false, "tok-a", nullptr},
        {R"({"success":1,"data":{"token":"tok-b"}})", true, true, "tok-b", nullptr},
        {R"({"success":1,"data":{"token":"tok-c"}})", true, false, "tok-c", nullptr},
        {R"({"success":1})", false, false, kNoToken, "登录失败"},
        {R"({"success":1,"data":{}})", false, false, kNoToken, "登录失败"},
        {R"({"success":1,"data":{}})", true, true, kNoToken, "登录失败"},
        {R"({"success":1,"data":{"token":"  "}})", false, false, kNoToken, "登录失败"},
        // A success without a token is no login, whatever its message says.
        {R"({"success":1,"data":{},"msg":"登录成功"})", false, false, kNoToken, "登录失败"},
        {R"({"success":1,"data":null,"msg":"账号已冻结"})", true, true, kNoToken, "登录失败"},
        {R"({"success":0,"msg":"密码错误"})", false, false, kNoToken, "密码错误"},
        {R"({"success":0,"msg":" "})", false, false, kNoToken, "登录失败"},
        {R"({"success":"1","data":{"token":"tok-d"},"msg":"登录失败"})", false, false, kNoToken, "登录失败"},
    };
    // SCOPED_TRACE labels any failure with the reply and flags, so a failing row can be told apart
    // from the rest.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + (c.fromWeb ? " from web" : "") +
                     (c.withCallBack ? " with block" : ""));
        LoginViewController* login = pushLogin(c.fromWeb, c.withCallBack);
        // The progress HUD is shown first so the test can see that the completion dismisses it on
        // every path.
        Hud::progress().show();

        login->passwordLoginCompletion(JsonValue::fromJson(c.reply));
        processEvents();

        // Traced for the third row, "tok-c", from the web with no block: it is logged in, so there
        // is no root switch. The screen pops, so the web page is on top. The callback count stays
        // 0 because no block was set.
        const bool loggedIn = c.storedToken != kNoToken;
        // After a refused login the token reads back as an empty, non-null QString rather than a
        // null one.
        EXPECT_EQ(LoginToken::read(), loggedIn ? QString::fromUtf8(c.storedToken) : QString(""));
        EXPECT_FALSE(Hud::progress().isVisible());
        EXPECT_EQ(Hud::message().text(), c.message ? QString::fromUtf8(c.message) : QString());
        EXPECT_EQ(rootSwitches, loggedIn && !c.fromWeb ? 1 : 0);
        const bool popped = loggedIn && c.fromWeb;
        // Comparing booleans checks both directions: a failed web login must leave the login
        // screen in place.
        EXPECT_EQ(nav->topViewController() == webPage, popped);
        EXPECT_EQ(callBacks, popped && c.withCallBack ? 1 : 0);
        reset();
    }
}

// The social reply's completion: the binding screen for an account without a phone, wherever the
// login screen came from; otherwise the same ends as the password login.
TEST_F(LoginViewControllerTest, SocialLoginCompletionBindsAPhoneFirstWhenTheAccountHasNone)
{
    // binds says whether the binding screen should end up on top.
    struct Case
    {
        const char* reply;
        bool fromWeb;
        bool binds;
    };
    // A missing, empty or whitespace-only phone counts as none and leads to binding. Only a real
    // number skips it, whether or not the screen came from the web.
    const Case cases[] = {
        {R"({"success":1,"data":{"token":"tok-s"}})", false, true},
        {R"({"success":1,"data":{"token":"tok-s","phone":""}})", true, true},
        {R"({"success":1,"data":{"token":"tok-s","phone":" \t"}})", true, true},
        {R"({"success":1,"data":{"token":"tok-s","phone":"13800138000"}})", false, false},
        {R"({"success":1,"data":{"token":"tok-s","phone":"13800138000"}})", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + (c.fromWeb ? " from web" : ""));
        LoginViewController* login = pushLogin(c.fromWeb, true);
        Hud::progress().show();

        login->socialLoginCompletion(JsonValue::fromJson(c.reply));
        processEvents();

        // The token is stored even when binding follows, so binding happens while already logged
        // in.
        EXPECT_EQ(LoginToken::read(), QStringLiteral("tok-s"));
        EXPECT_FALSE(Hud::progress().isVisible());
        auto* binding = qobject_cast<BlindTidViewController*>(nav->topViewController());
        EXPECT_EQ(binding != nullptr, c.binds);
        if (binding) {
            EXPECT_TRUE(binding->hidesBottomBarWhenPushed());
        }
        // Binding defers both ends: the root switch for app logins and the block for web logins
        // happen only when no binding screen is pushed.
        EXPECT_EQ(rootSwitches, !c.binds && !c.fromWeb ? 1 : 0);
        EXPECT_EQ(callBacks, !c.binds && c.fromWeb ? 1 : 0);
        reset();
    }

    // A blank token fails before the phone is looked at, so no binding screen appears even though
    // the reply has no phone.
    pushLogin(false, false)
        ->socialLoginCompletion(JsonValue::fromJson(R"({"success":1,"data":{"token":" "}})"));
    processEvents();
    EXPECT_EQ(LoginToken::read(), QString(""));
    EXPECT_EQ(Hud::message().text(), QStringLiteral("登录失败"));
    EXPECT_FALSE(qobject_cast<BlindTidViewController*>(nav->topViewController()));
}

// The social login request's fields by account type, signed over all of them; no account id sends
// nothing.
TEST_F(LoginViewControllerTest, SocialLoginSendsTheFieldsOfItsAccountType)
{
    // keys is the full sorted set of form field names expected for one account type.
    struct Case
    {
        int type;
        QStringList keys;
    };
    const Case cases[] = {
        {LoginViewController::QQ,
         {"figureurl_qq_2", "nickname", "openid", "sign", "time", "type", "user_address"}},
        {LoginViewController::Taobao,
         {"sign", "taobao_avatar_hd", "taobaoid", "time", "type", "user_nick_name_taobao"}},
        {LoginViewController::WeChat,
         {"sign", "time", "type", "weixin_avatar_hd", "weixin_screen_name", "weixinid"}},
    };
    LoginViewController* login = pushLogin(false, false);
    // A blank account id is tried first; the final count of 3 shows that it sent nothing.
    login->postToThirdLogin(QStringLiteral("  "), QStringLiteral("nick"), {}, {}, {},
                            LoginViewController::QQ);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The count is taken before each call so the wait detects exactly one new request.
        const int before = server.requestCount();
        login->postToThirdLogin(QStringLiteral("id-%1").arg(c.type), QStringLiteral("昵称"),
                                QStringLiteral("男"), QStringLiteral("浙江杭州"),
                                QStringLiteral("http://a/b.png"), c.type);
        ASSERT_TRUE(waitFor([&] { return server.requestCount() > before; }));
        const ScriptedServer::Request& sent = server.requests().last();
        EXPECT_EQ(sent.requestString, LoginViewController::socialLoginRequest());
        QStringList keys;
        QStringList pieces;
        // pieces joins each field's key and value, in the order the fields were sent, skipping
        // sign itself. So the check proves the signature covers every other field, not just some.
        for (const auto& [key, value] : sent.formFields) {
            keys.append(key);
            if (key != QLatin1String("sign"))
                pieces.append(key + value);
        }
        // Sorting makes the comparison independent of the order the fields were sent.
        keys.sort();
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(sent.field(QStringLiteral("type")), QString::number(c.type));
        EXPECT_EQ(sent.field(QStringLiteral("sign")), Times::GetSignString(pieces));
    }
    EXPECT_EQ(server.requestCount(), 3) << "a blank account id sends nothing";
}

// The login screen as a user sees it, on a phone of a given size.
class LoginScreenTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server.baseUrl());
    }

    void TearDown() override { UiTest::TearDown(); }

    // The screen size is set before the screen is built, so its layout uses it; the default is the
    // window's own default size.
    LoginViewController* open(QSize screen = Window::defaultScreenSize())
    {
        window().setScreenSize(screen);
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<LoginViewController>()));
        processEvents();
        return qobject_cast<LoginViewController*>(nav->topViewController());
    }

    // Looks up by object name inside the login view and returns nullptr when nothing matches,
    // which the account-row test relies on.
    template <typename View> static View* child(LoginViewController* login, const QString& name)
    {
        return login->view()->findChild<View*>(name);
    }

    ScriptedServer server;
    NavigationController* nav = nullptr;
};

TEST_F(LoginScreenTest, ShowsItsFieldsAndButtonsInPlace)
{
    LoginViewController* login = open();
    EXPECT_EQ(login->title(), QStringLiteral("登录"));
    // The username field takes focus on open, so typing goes to it first.
    EXPECT_EQ(login->userName()->geometry(), QRect(15, 15, 345, 40));
    EXPECT_EQ(login->userName()->placeholderText(), QStringLiteral("请输入手机号"));
    EXPECT_TRUE(login->userName()->hasFocus());
    EXPECT_EQ(login->pwd()->geometry(), QRect(15, 70, 345, 40));
    EXPECT_EQ(login->pwd()->placeholderText(), QStringLiteral("请输入密码"));
    EXPECT_EQ(login->pwd()->echoMode(), QLineEdit::Password);

    struct Case
    {
        const char* title;
        QRect frame;
        int tag;
        int fontSize;
        QColor titleColor;
    };
    const QColor accent(244, 62, 121);
    // Buttons are found by an object name equal to their title, and carry tags 1 to 3 in the order
    // listed.
    for (const Case& c : {Case{"马上登录", {15, 125, 345, 40}, 1, 15, Qt::white},
                          Case{"忘记密码", {15, 180, 60, 22}, 2, 14, accent},
                          Case{"注册", {300, 180, 60, 22}, 3, 14, accent}}) {
        SCOPED_TRACE(c.title);
        auto* button = child<Button>(login, QString::fromUtf8(c.title));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(button->geometry(), c.frame);
        EXPECT_EQ(button->property("tag").toInt(), c.tag);
        EXPECT_EQ(button->font().pixelSize(), c.fontSize);
        EXPECT_EQ(button->titleColor(), c.titleColor);
    }
}

// Both of WeChat and QQ, or neither: then three account buttons in a row below the middle of the
// screen (nearer on a short one); with only one of them no account button at all.
TEST_F(LoginScreenTest, TheAccountRowNeedsBothOrNeitherOfWeChatAndQQ)
{
    // A negative rowTop means the row must be absent.
    struct Case
    {
        bool weChat;
        bool qq;
        QSize screen;
        qreal rowTop;
    };
    // The row's top is half the screen height plus an offset: 667 / 2 = 333.5, plus 110, on the
    // taller screen, and 480 / 2 = 240, plus 60, on the shorter one.
    for (const Case& c : {Case{true, true, {375, 667}, 333.5 + 110},
                          Case{false, false, {375, 667}, 333.5 + 110}, Case{true, true, {320, 480}, 240 + 60},
                          Case{true, false, {375, 667}, -1}, Case{false, true, {375, 667}, -1}}) {
        SCOPED_TRACE(QStringLiteral("WeChat %1 QQ %2 height %3")
                         .arg(c.weChat)
                         .arg(c.qq)
                         .arg(c.screen.height())
                         .toStdString());
        // Written before open so the freshly built screen reads these values.
        Configuration::shared().set(QStringLiteral("weChatInstalled"), c.weChat ? "1" : "0");
        Configuration::shared().set(QStringLiteral("qqInstalled"), c.qq ? "1" : "0");
        LoginViewController* login = open(c.screen);
        // Each button's container is a square a third of the screen wide. At width 375 that is
        // 125, so the container at index i sits at x = 125·i. The button inside it sits at (31.25,
        // 62.5) with sides of about 41.7 before rounding.
        const qreal third = c.screen.width() / 3.0;
        int i = 0;
        // Tags 10, 11 and 12 run left to right. i advances only for buttons found, so positions
        // are checked only when the whole row exists.
        for (const auto& [name, tag] :
             {std::pair{"taobao", 10}, std::pair{"weixin", 11}, std::pair{"qq", 12}}) {
            auto* account = child<Button>(login, QString::fromLatin1(name));
            // Either all three buttons are present or none; a single one present with rowTop -1
            // fails here.
            ASSERT_EQ(account != nullptr, c.rowTop >= 0) << name;
            if (!account)
                continue;
            EXPECT_EQ(account->property("tag").toInt(), tag);
            EXPECT_FALSE(account->backgroundImage().isNull()) << name;
            const QWidget* container = account->parentWidget();
            EXPECT_EQ(container->geometry(), QRectF(i * third, c.rowTop, third, third).toRect()) << name;
            EXPECT_EQ(account->geometry(),
                      QRectF(third / 4.0, third / 2.0, third / 3.0, third / 3.0).toRect());
            ++i;
        }
    }
}

TEST_F(LoginScreenTest, ForgottenPasswordAndRegistrationOpenTheirScreens)
{
    LoginViewController* login = open();
    ASSERT_TRUE(tapButton(QStringLiteral("忘记密码")));
    advance(1000);
    EXPECT_NE(qobject_cast<ForgetViewController*>(nav->topViewController()), nullptr);

    nav->popToRootViewController(false);
    // The bar is hidden before the tap, so the check below shows the registration screen brings it
    // back.
    nav->setNavigationBarHidden(true);
    processEvents();
    ASSERT_EQ(nav->topViewController(), login);
    ASSERT_TRUE(tapButton(QStringLiteral("注册")));
    advance(1000);
    auto* signUp = qobject_cast<RegisterViewController*>(nav->topViewController());
    ASSERT_NE(signUp, nullptr);
    EXPECT_TRUE(signUp->hidesBottomBarWhenPushed());
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

// Only an exactly empty input is refused, with a notice and a shake of its field; anything typed is
// sent as typed.
TEST_F(LoginScreenTest, AnEmptyInputIsRefusedWithItsNoticeAndAShake)
{
    // shaken is the object name of the field expected to move.
    struct Case
    {
        const char* userName;
        const char* password;
        const char* notice;
        const char* shaken;
    };
    LoginViewController* login = open();
    // When both inputs are empty, only the username notice appears, so the username is checked
    // first.
    for (const Case& c :
         {Case{"", "123456", "请输入用户名", "userName"}, Case{"", "", "请输入用户名", "userName"},
          Case{"13800138000", "", "请输入密码", "pwd"}}) {
        SCOPED_TRACE(c.notice);
        login->userName()->setText(QString::fromUtf8(c.userName));
        login->pwd()->setText(QString::fromUtf8(c.password));
        QWidget* field = child<QLineEdit>(login, QString::fromLatin1(c.shaken));
        ASSERT_TRUE(tapButton(QStringLiteral("马上登录")));
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
        EXPECT_EQ(Hud::progress().text(), QString::fromUtf8(c.notice));
        advance(150);
        // The field rests at x 15. After 150 ms it is mid-shake, and after a further second it is
        // back in place.
        EXPECT_NE(field->x(), 15) << "the field shakes";
        advance(1000);
        EXPECT_EQ(field->x(), 15);
    }
    EXPECT_EQ(server.requestCount(), 0);

    // A reply that never comes keeps the request pending, so the progress HUD stays in its
    // Progress kind.
    server.setReply(LoginViewController::passwordLoginRequest(), ScriptedServer::Reply::never());
    login->userName()->setText(QStringLiteral(" "));
    login->pwd()->setText(QStringLiteral(" pass "));
    ASSERT_TRUE(tapButton(QStringLiteral("马上登录")));
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    const ScriptedServer::Request& sent = server.requests().first();
    EXPECT_EQ(sent.requestString, LoginViewController::passwordLoginRequest());
    // A lone space is a username, not an empty one. The password is hashed with its spaces kept,
    // so nothing is trimmed.
    EXPECT_EQ(sent.field(QStringLiteral("username")), QStringLiteral(" "));
    EXPECT_EQ(sent.field(QStringLiteral("pwd")), Times::md5(QStringLiteral(" pass ")));
}

// A desktop user's keys: Tab walks from the phone to the password and on to the login and the links,
// never back to the phone at once; Return in the password field, or on the focused login button,
// logs in as a tap on it does.
TEST_F(LoginScreenTest, TheKeyboardTabsOnToTheButtonsAndReturnLogsIn)
{
    LoginViewController* login = open();
    ASSERT_TRUE(login->userName()->hasFocus());
    const QStringList order{QStringLiteral("pwd"), QStringLiteral("马上登录"), QStringLiteral("忘记密码"),
                            QStringLiteral("注册")};
    // Each Tab is sent to whichever widget holds focus now, so the walk follows the real focus
    // chain.
    for (const QString& next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }

    server.setReply(LoginViewController::passwordLoginRequest(), ScriptedServer::Reply::never());
    login->pwd()->setFocus();
    QTest::keyClicks(login->pwd(), QStringLiteral("123456"));
    // The username is set after typing the password, so the Return below finds both inputs filled.
    login->userName()->setText(QStringLiteral("13800138000"));
    QTest::keyClick(login->pwd(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(server.requests().first().field(QStringLiteral("pwd")), Times::md5(QStringLiteral("123456")));

    // The first request is still pending, since it never gets a reply, yet a second Return on the
    // focused button still sends a second request.
    QTest::keyClick(login->pwd(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 2; }));
    EXPECT_EQ(server.requests().last().requestString, LoginViewController::passwordLoginRequest());
}

// The password login against the real service stand-in, which checks the digest and the signature.
class LoginRoadTest : public SandboxUiTest
{
protected:
    void SetUp() override
    {
        SandboxUiTest::SetUp();
        RootSwitcher::setHandler([this] { ++rootSwitches; });
        // The login screen is the root, so a successful login can only show up as a counted root
        // switch.
        nav = setRoot(std::make_unique<NavigationController>(std::make_unique<LoginViewController>()));
        processEvents();
        login = qobject_cast<LoginViewController*>(nav->topViewController());
    }

    void TearDown() override
    {
        RootSwitcher::setHandler({});
        SandboxUiTest::TearDown();
    }

    // Fills both fields directly and taps the login button; it fails the calling test if the
    // button cannot be tapped.
    void logIn(const QString& phone, const QString& password)
    {
        login->userName()->setText(phone);
        login->pwd()->setText(password);
        ASSERT_TRUE(tapButton(QStringLiteral("马上登录")));
    }

    NavigationController* nav = nullptr;
    LoginViewController* login = nullptr;
    int rootSwitches = 0;
};

TEST_F(LoginRoadTest, TheRightPasswordLogsInAndAWrongOneShowsTheServicesMessage)
{
    // The wrong password comes first, so the later success also proves a failed attempt leaves the
    // screen usable.
    logIn(QStringLiteral("13800138000"), QStringLiteral("654321"));
    ASSERT_TRUE(waitFor([] { return Hud::message().isVisible(); }));
    EXPECT_EQ(Hud::message().text(), QStringLiteral("用户名或密码错误"));
    EXPECT_FALSE(Hud::progress().isVisible());
    EXPECT_EQ(LoginToken::read(), QString(""));

    logIn(QStringLiteral("13800138000"), QStringLiteral("123456"));
    ASSERT_TRUE(waitFor([] { return LoginToken::isLoggedIn(); }));
    // The sandbox logs whether it accepted the time and the signature, so this proves the client
    // signed the request correctly.
    EXPECT_TRUE(sandbox_.waitForRequestLog(QStringLiteral("act=api&ctrl=login 200 time=ok sign=ok")));
    // The stored token is the service's 32-character token, not any text from the reply's message.
    EXPECT_EQ(LoginToken::read().size(), 32);
    EXPECT_FALSE(Hud::progress().isVisible());
    EXPECT_EQ(rootSwitches, 1);
}

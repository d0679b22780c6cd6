/*
 * Tests the phone, e-mail and Alipay binding screens, opened from the profile screen, against a
 * scripted server. The fixture answers every code check with success and records the userInfo of
 * each edit-profile notification, so a case can tell whether the screen announced a change. Each
 * case scripts the user-update reply as accepted, refused or failed. It then checks the fields
 * sent, the cache, the notifications, the HUDs and whether the screen closed.
 */
#include "ProfileScreenFixture.h"
#include "account/BindEmailViewController.h"
#include "account/BlindAliPayViewController.h"
#include "account/BlindPhoneViewController.h"
#include "account/CodeStepView.h"
#include "account/FirstEmailRegisterView.h"
#include "account/ProfileCache.h"
#include "account/ProfileCell.h"
#include "account/ProfileViewController.h"
#include "account/UserUpdate.h"
#include "account/firstPhoneRegisterView.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"

#include <QLineEdit>

namespace {
using Reply = ScriptedServer::Reply;

// The three ways a user update can go: a success reply, a reply with success 0 and a message, and
// a failure that is not a service reply.
enum class Outcome { Accepted, Refused, Failed };

Reply replyFor(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Accepted:
        return Reply::json(R"({"success":1,"msg":"修改成功"})");
    case Outcome::Refused:
        return Reply::json(R"({"success":0,"msg":"该手机号已绑定其他账号"})");
    default:
        // Failed gets a 502 HTML page, which cannot be read as a service reply.
        return Reply::with("text/html", "<html>down</html>", 502);
    }
}

QStringList keysOf(const ScriptedServer::Request& request)
{
    // The sorted field names make the comparison independent of the form's order.
    QStringList keys;
    for (const auto& [key, value] : request.formFields)
        keys << key;
    keys.sort();
    return keys;
}
} // namespace

// The three binding screens, each pushed from the profile screen as the user opens them.
class BindingScreensTest : public ProfileScreenFixture
{
protected:
    void SetUp() override
    {
        ProfileScreenFixture::SetUp();
        // Every code check passes, so only the update reply decides each case.
        server.setReply(CodeStepView::checkCodeRequest(), Reply::json(R"({"success":1,"msg":"ok"})"));
        // Records the userInfo of each kEditProfile notification posted while the listener lives.
        NotificationCenter::defaultCenter().addObserver(
            &listener, ProfileCache::kEditProfile,
            [this](const Notification& n) { announced << n.userInfo; });
    }

    ViewController* openFromProfile(const QString& rowName)
    {
        openProfile();
        EXPECT_TRUE(tap(row(rowName)));
        // The screen the row pushed is now on top.
        return top();
    }

    // Proves the value in the code step; the service accepts the code.
    void prove(CodeStepView* step, const QString& value)
    {
        step->firstTF()->setText(value);
        // Any code works because the code check is scripted to succeed.
        step->secondTF()->setText(QStringLiteral("1234"));
        // Runs the check directly instead of tapping the button.
        step->checkcodeMethod();
    }

    QObject listener;
    QList<QVariantMap> announced;
};

// The phone and the e-mail address are sent to the service themselves once the code is accepted; only
// then are they stored, announced and the screen closed. A refusal says why and changes nothing; a
// transport failure changes nothing either.
TEST_F(BindingScreensTest, PhoneAndEmailAreStoredOnlyAfterTheServiceBoundThem)
{
    struct Case
    {
        const char* row;
        const char* title;
        QString key;
        const char* value;
        Outcome outcome;
    };
    const Case cases[] = {
        {"手机号", "绑定手机号码", ProfileCache::kPhone, "13900139000", Outcome::Refused},
        {"手机号", "绑定手机号码", ProfileCache::kPhone, "13900139000", Outcome::Failed},
        {"手机号", "绑定手机号码", ProfileCache::kPhone, "13900139000", Outcome::Accepted},
        {"邮箱", "绑定邮箱", ProfileCache::kEmail, "a+b@example.cn", Outcome::Refused},
        {"邮箱", "绑定邮箱", ProfileCache::kEmail, "a+b@example.cn", Outcome::Failed},
        {"邮箱", "绑定邮箱", ProfileCache::kEmail, "a+b@example.cn", Outcome::Accepted},
    };
    for (const Case& c : cases) {
        // The trace names the row and the outcome's number: 0 accepted, 1 refused, 2 failed.
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(int(c.outcome)));
        server.setReply(UserUpdate::requestString(), replyFor(c.outcome));
        announced.clear();
        ViewController* screen = openFromProfile(QString::fromUtf8(c.row));
        ASSERT_EQ(screen->title(), QString::fromUtf8(c.title));
        // The cached value before the case, which a refusal or failure must leave unchanged.
        const QString stored = ProfileCache::value(c.key);
        // Counting sent updates first lets waitForSent wait for this case's request rather than an
        // earlier one.
        const int updatesBefore = int(sent(UserUpdate::requestString()).size());
        CodeStepView* step =
            c.key == ProfileCache::kPhone
                ? static_cast<CodeStepView*>(qobject_cast<BlindPhoneViewController*>(screen)->phoneview())
                : qobject_cast<BindEmailViewController*>(screen)->emailView();
        prove(step, QString::fromUtf8(c.value));
        const ScriptedServer::Request* binding = waitForSent(UserUpdate::requestString(), updatesBefore + 1);
        ASSERT_NE(binding, nullptr);
        // Only the bound field goes in the form, besides sign, time and token.
        EXPECT_EQ(keysOf(*binding), (QStringList{c.key, "sign", "time", "token"}));
        EXPECT_EQ(binding->field(c.key), QString::fromUtf8(c.value)) << "sent as typed, \"+\" included";

        if (c.outcome == Outcome::Accepted) {
            ASSERT_TRUE(waitFor([&] { return !announced.isEmpty(); }));
            EXPECT_EQ(ProfileCache::value(c.key), QString::fromUtf8(c.value));
            // Only the phone binding announces {"isPhone": "1"}; the e-mail binding announces an
            // empty map.
            const QVariantMap expected = c.key == ProfileCache::kPhone
                                             ? QVariantMap{{QStringLiteral("isPhone"), QStringLiteral("1")}}
                                             : QVariantMap();
            EXPECT_EQ(announced, QList<QVariantMap>{expected});
            EXPECT_TRUE(qobject_cast<ProfileViewController*>(top())) << "the screen closed";
            if (c.key == ProfileCache::kEmail) {
                EXPECT_EQ(Hud::progress().text(), QStringLiteral("绑定成功"));
            }
            // After acceptance a second user update follows; it carries the phone field only when
            // the phone was bound.
            const ScriptedServer::Request* update =
                waitForSent(UserUpdate::requestString(), updatesBefore + 2);
            ASSERT_NE(update, nullptr);
            EXPECT_EQ(update->hasField(ProfileCache::kPhone), c.key == ProfileCache::kPhone);
        } else {
            // settle lets any late reply land before the checks that nothing changed.
            settle();
            if (c.outcome == Outcome::Refused) {
                EXPECT_EQ(Hud::message().text(), QStringLiteral("该手机号已绑定其他账号"));
            }
            EXPECT_EQ(ProfileCache::value(c.key), stored);
            EXPECT_TRUE(announced.isEmpty());
            EXPECT_EQ(top(), screen) << "the screen stays";
            // No second update goes out after a refusal or failure.
            EXPECT_EQ(sent(UserUpdate::requestString()).size(), updatesBefore + 1);
        }
        // Both HUDs are dismissed so the next case starts with none showing.
        Hud::message().dismiss();
        Hud::progress().dismiss();
    }
}

// Nothing blank is sent: the service binds an Alipay account only once.
TEST_F(BindingScreensTest, AlipayRefusesABlankNameOrAccountBeforeSending)
{
    auto* alipay = qobject_cast<BlindAliPayViewController*>(openFromProfile(QStringLiteral("支付宝")));
    ASSERT_NE(alipay, nullptr);
    EXPECT_EQ(alipay->title(), QStringLiteral("设置支付宝"));
    struct Case
    {
        const char* name;
        const char* account;
        const char* notice;
    };
    // Whitespace-only values count as blank, and the name is checked before the account.
    const Case cases[] = {{"", "", "请输入支付宝姓名"},
                          {" \t", "zs@alipay.cn", "请输入支付宝姓名"},
                          {"张三", "", "请输入支付宝账号"},
                          {"张三", "   ", "请输入支付宝账号"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.account);
        alipay->firstTF()->setText(QString::fromUtf8(c.name));
        alipay->secondTF()->setText(QString::fromUtf8(c.account));
        ASSERT_TRUE(tapButton(QStringLiteral("确定")));
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
        EXPECT_EQ(Hud::progress().text(), QString::fromUtf8(c.notice));
        Hud::progress().dismiss();
    }
    // After all taps, the server must have received no update.
    settle();
    EXPECT_TRUE(sent(UserUpdate::requestString()).isEmpty());
}

// The Alipay binding stores name and account only after the service took them; a refusal shows the
// service's message and keeps the cache and the fields.
TEST_F(BindingScreensTest, AlipayStoresWhatTheServiceAccepted)
{
    // Each round opens a fresh screen from the profile.
    for (Outcome outcome : {Outcome::Refused, Outcome::Failed, Outcome::Accepted}) {
        SCOPED_TRACE(int(outcome));
        server.setReply(UserUpdate::requestString(), replyFor(outcome));
        announced.clear();
        auto* alipay = qobject_cast<BlindAliPayViewController*>(openFromProfile(QStringLiteral("支付宝")));
        ASSERT_NE(alipay, nullptr);
        const int before = int(sent(UserUpdate::requestString()).size());
        alipay->firstTF()->setText(QStringLiteral("张三"));
        alipay->secondTF()->setText(QStringLiteral("zs+1@alipay.cn"));
        ASSERT_TRUE(tapButton(QStringLiteral("确定")));
        const ScriptedServer::Request* binding = waitForSent(UserUpdate::requestString(), before + 1);
        ASSERT_NE(binding, nullptr);
        // The Alipay form sends realname and zfb_au along with the signing fields.
        EXPECT_EQ(keysOf(*binding), (QStringList{"realname", "sign", "time", "token", "zfb_au"}));
        EXPECT_EQ(binding->field(QStringLiteral("zfb_au")), QStringLiteral("zs+1@alipay.cn"));
        if (outcome == Outcome::Accepted) {
            ASSERT_TRUE(waitFor([&] { return !announced.isEmpty(); }));
            // The Alipay binding announces one empty userInfo.
            EXPECT_EQ(announced, QList<QVariantMap>{QVariantMap()});
            EXPECT_EQ(ProfileCache::value(ProfileCache::kRealname), QStringLiteral("张三"));
            EXPECT_EQ(ProfileCache::value(ProfileCache::kZfbAu), QStringLiteral("zs+1@alipay.cn"));
            EXPECT_EQ(Hud::progress().text(), QStringLiteral("绑定成功"));
            EXPECT_TRUE(qobject_cast<ProfileViewController*>(top()));
            continue;
        }
        settle();
        if (outcome == Outcome::Refused) {
            EXPECT_EQ(Hud::message().text(), QStringLiteral("该手机号已绑定其他账号"));
        }
        // Nothing was cached before the round, so after a refusal or failure the account stays
        // null.
        EXPECT_TRUE(ProfileCache::value(ProfileCache::kZfbAu).isNull());
        EXPECT_TRUE(announced.isEmpty());
        EXPECT_EQ(top(), alipay);
        // The typed account stays in the field so the user can try again.
        EXPECT_EQ(alipay->secondTF()->text(), QStringLiteral("zs+1@alipay.cn"));
        Hud::message().dismiss();
    }
}

TEST_F(BindingScreensTest, AlipayFieldsStartWithWhatIsStored)
{
    // Only an account is stored beforehand, so the account field is filled and the name field
    // stays empty.
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("zs@alipay.cn"), ProfileCache::kZfbAu);
    auto* alipay = openAlone(std::make_unique<BlindAliPayViewController>());
    EXPECT_EQ(alipay->firstTF()->text(), QString());
    EXPECT_EQ(alipay->secondTF()->text(), QStringLiteral("zs@alipay.cn"));
    EXPECT_TRUE(shows(QStringLiteral("确定")));
}

/*
 * Exercises the sandbox server's login route and the token check on routes that take a token,
 * driving them through the fixture's signed client. Each test gets a freshly started server from
 * SetUp. login sends a phone with the digest of a typed password, and like spends a token on
 * adding one fixed goods id. Token lifetime is checked by advancing the fixture's clock rather
 * than waiting, and fault switches passed to startServer change how token-bearing requests are
 * answered.
 */
#include "SandboxServerFixture.h"
#include "sandbox/core/FaultSwitches.h"
#include "sandbox/data/Accounts.h"
#include "service/Times.h"

#include <QRegularExpression>

namespace {
const QString kLogin = QStringLiteral("act=api&ctrl=login");
const QString kAddLike = QStringLiteral("act=api&ctrl=addmylike");
const QString kGoods = QStringLiteral("act=api&ctrl=getgoods");
const QString kGood = QStringLiteral("10001");
} // namespace

class LoginRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    // The password is digested here, so callers pass it as typed; the server rejects the raw text.
    QJsonObject login(const QString& phone, const QString& typedPassword)
    {
        return client().postSigned(kLogin, {{"username", phone}, {"pwd", Times::md5(typedPassword)}}).json();
    }

    QJsonObject like(const QString& token)
    {
        return client().postSigned(kAddLike, {{"goodsid", kGood}, {"token", token}}).json();
    }
};

// Logs in twice per user so the second reply can prove tokens are not reused across logins.
TEST_F(LoginRoutesTest, EverySeededUserLogsInWithItsPasswordAndGetsAFreshTokenWithItsFields)
{
    for (const Accounts::SeededUser& user : Accounts::seededUsers()) {
        SCOPED_TRACE(user.phone);
        const QJsonObject first = login(QString::fromUtf8(user.phone), QString::fromUtf8(user.password));
        const QJsonObject second = login(QString::fromUtf8(user.phone), QString::fromUtf8(user.password));

        EXPECT_EQ(first.value("success"), 1);
        const QJsonObject data = first.value("data").toObject();
        EXPECT_EQ(data.value("phone").toString(), QString::fromUtf8(user.phone));
        EXPECT_EQ(data.value("nickname").toString(), QString::fromUtf8(user.nickname));
        const QString token = data.value("token").toString();
        // A token must be exactly 32 lower-case hex digits, so an upper-case or padded token would
        // fail here.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(token).hasMatch())
            << token.toStdString();
        // Only the two tokens are compared; the first is not checked for being revoked by the
        // second.
        EXPECT_NE(second.value("data").toObject().value("token").toString(), token);
    }
}

TEST_F(LoginRoutesTest, AWrongPasswordOrUnknownPhoneIsRefused)
{
    struct Case
    {
        QVariantMap fields;
        const char* why;
    };
    const QString demo = QString::fromLatin1(kDemoPhone);
    const QString padded = QStringLiteral(" ") + demo;
    // Every case must fail with the same message, so a reply cannot reveal whether the phone
    // exists. A space in front of the phone is not trimmed, and the digest must be lower-case.
    const Case cases[] = {
        {{{"username", demo}, {"pwd", Times::md5(QStringLiteral("654321"))}}, "wrong password"},
        {{{"username", demo}, {"pwd", QStringLiteral("123456")}}, "the password as typed, not its digest"},
        {{{"username", demo}, {"pwd", Times::md5(QStringLiteral("123456")).toUpper()}}, "upper-case digest"},
        {{{"username", padded}, {"pwd", Times::md5(QStringLiteral("123456"))}}, "padded phone"},
        {{{"username", QStringLiteral("13999999999")}, {"pwd", Times::md5(QStringLiteral("123456"))}},
         "unknown"},
        {{{"pwd", Times::md5(QStringLiteral("123456"))}}, "no user name"},
        {{{"username", demo}}, "no password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const QJsonObject reply = client().postSigned(kLogin, c.fields).json();
        EXPECT_EQ(reply.value("success"), 0);
        EXPECT_EQ(reply.value("msg").toString(), QStringLiteral("用户名或密码错误"));
        // Passes when there is no data or the data has no token, so an empty data object is
        // allowed.
        EXPECT_FALSE(reply.contains("data") && reply.value("data").toObject().contains("token"));
    }
}

TEST_F(LoginRoutesTest, AnIssuedTokenIsAcceptedAndAnUnknownOneMustLogInFirst)
{
    const QString token = login(QString::fromLatin1(kDemoPhone), QStringLiteral("123456"))
                              .value("data")
                              .toObject()
                              .value("token")
                              .toString();
    ASSERT_FALSE(token.isEmpty());

    EXPECT_EQ(like(token).value("success"), 1);
    // An earlier token stays good: the service ends a login only by refusing it.
    EXPECT_EQ(like(QString::fromLatin1(kDemoToken)).value("success"), 1);
    // The empty, upper-cased and well-formed but never issued tokens are all refused, so tokens
    // are matched exactly and case-sensitively.
    for (const QString& unknown :
         {QString(), token.toUpper(), QStringLiteral("0123456789abcdef0123456789abcdef")}) {
        SCOPED_TRACE(unknown.toStdString());
        const QJsonObject refused = like(unknown);
        EXPECT_EQ(refused.value("success"), 0);
        EXPECT_EQ(refused.value("msg").toString(), QStringLiteral("请先登录"));
    }
}

TEST_F(LoginRoutesTest, ATokenLastsThirtyDaysAndThenMustLogInFirst)
{
    const QString token = login(QString::fromLatin1(kDemoPhone), QStringLiteral("123456"))
                              .value("data")
                              .toObject()
                              .value("token")
                              .toString();
    ASSERT_FALSE(token.isEmpty());
    // qint64 keeps 30 * kDayMs in 64-bit arithmetic, since 2,592,000,000 ms is more than a 32-bit
    // int can hold.
    constexpr qint64 kDayMs = 24 * 3600 * 1000;
    // One minute short of thirty days, at 2,591,940,000 ms, the token must still work.
    clock().advance(30 * kDayMs - 60000);
    EXPECT_EQ(like(token).value("success"), 1);

    // Now one minute past thirty days. The demo token expires too, so its clock also started when
    // the server started.
    clock().advance(120000);
    for (const QString& old : {token, QString::fromLatin1(kDemoToken)}) {
        const QJsonObject refused = like(old);
        EXPECT_EQ(refused.value("success"), 0);
        EXPECT_EQ(refused.value("msg").toString(), QStringLiteral("请先登录"));
    }
    // Restarting with the clock still advanced issues the demo token again.
    startServer();
    EXPECT_EQ(like(QString::fromLatin1(kDemoToken)).value("success"), 1)
        << "each start renews the demo token";
}

TEST_F(LoginRoutesTest, TheElsewhereSwitchRefusesEveryRequestCarryingATokenAndNothingElse)
{
    startServer({QStringLiteral("elsewhere")});
    const QString elsewhere = QStringLiteral("您的账号在其他终端登陆，请重新登陆！");
    EXPECT_EQ(FaultSwitches::loggedInElsewhereMessage(), elsewhere);

    for (const QString& request : {kAddLike, kGoods}) {
        SCOPED_TRACE(request.toStdString());
        const QJsonObject refused =
            client()
                .postSigned(request, {{"goodsid", kGood}, {"token", QString::fromLatin1(kDemoToken)}})
                .json();
        EXPECT_EQ(refused.value("msg").toString(), elsewhere);
    }
    // A request with no token is still served while the switch is on, and login itself is
    // unaffected.
    EXPECT_EQ(client().postSigned(kGoods, {{"p", 1}}).json().value("success"), 1);
    EXPECT_EQ(login(QString::fromLatin1(kDemoPhone), QStringLiteral("123456")).value("success"), 1);
}

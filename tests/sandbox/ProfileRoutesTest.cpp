/*
 * Tests the signed profile routes, getUserInfo and updateUser, and the account pages that show the
 * same figures. Each test starts a server, changes state through the routes or through the
 * database classes of the server's context, and reads the result back through getUserInfo. Updates
 * must store only the fields a client may edit, refuse a whole request whose field is too long or
 * binds what belongs to another account, and count lengths in characters; an uploaded avatar must
 * come back byte for byte.
 */
#include "SandboxServerFixture.h"
#include "platform/foundation/Clock.h"
#include "sandbox/account/VerificationCodes.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/likes/GoodsLikes.h"
#include "sandbox/profile/Profiles.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>

namespace {
const QString kGetUserInfo = QStringLiteral("act=api&ctrl=getUserInfo");
const QString kUpdateUser = QStringLiteral("act=api&ctrl=updateUser");
const QString kDemo = QString::fromLatin1(kDemoToken);
} // namespace

class ProfileRoutesTest : public SandboxServerFixture
{
protected:
    void SetUp() override
    {
        SandboxServerFixture::SetUp();
        startServer();
    }

    // The full reply, success and msg included, for the given token.
    QJsonObject profile(const QString& token = kDemo)
    {
        return client().postSigned(kGetUserInfo, {{"token", token}}).json();
    }

    QString page(const QString& requestString)
    {
        // A status other than 200 or a non-HTML type is recorded against the request text, and the
        // body is returned anyway.
        const SandboxReply reply = client().get(server().baseAddress() + requestString);
        EXPECT_EQ(reply.status, 200) << requestString.toStdString();
        EXPECT_EQ(reply.contentType, "text/html; charset=utf-8") << requestString.toStdString();
        return QString::fromUtf8(reply.body);
    }
};

TEST_F(ProfileRoutesTest, AnswersEveryFieldOfTheProfileForTheTokensUser)
{
    const auto demo = server().context().accounts().userForToken(kDemo);
    ASSERT_TRUE(demo);
    GoodsLikes likes(server().context().database().handle());
    // Two likes are added directly so like_count has a known value, 2.
    ASSERT_TRUE(likes.add(demo->id, QStringLiteral("1001"), 1));
    ASSERT_TRUE(likes.add(demo->id, QStringLiteral("1002"), 2));

    const QJsonObject reply = profile();
    EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(1));
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    // These 26 names must all be present and the size must match, so an extra field fails too.
    const QStringList fields{"qq_au",     "money",       "nickname",   "loginname", "sex",
                             "head_img",  "checkTime",   "like_count", "weixin_au", "realname",
                             "id",        "checkNum",    "email",      "growth",    "phone",
                             "taobao_au", "sina_au",     "zfb_au",     "vip",       "qq",
                             "integral",  "returnmoney", "commission", "tid",       "three_nickname",
                             "address"};
    for (const QString& field : fields)
        EXPECT_TRUE(data.contains(field)) << field.toStdString();
    EXPECT_EQ(data.size(), fields.size());
    EXPECT_EQ(data.value(QStringLiteral("id")).toInteger(), demo->id);
    EXPECT_EQ(data.value(QStringLiteral("nickname")).toString(), QString::fromUtf8(kDemoNickname));
    EXPECT_EQ(data.value(QStringLiteral("phone")).toString(), QString::fromLatin1(kDemoPhone));
    EXPECT_EQ(data.value(QStringLiteral("like_count")), QJsonValue(2));
    // vip must be the level Profiles::levelOf gives for the reply's own growth.
    EXPECT_EQ(data.value(QStringLiteral("vip")).toString(),
              Profiles::levelOf(data.value(QStringLiteral("growth")).toInteger()));
    EXPECT_TRUE(data.value(QStringLiteral("integral")).isDouble());
    EXPECT_TRUE(
        data.value(QStringLiteral("commission")).toString().contains(QRegularExpression("^\\d+\\.\\d\\d$")));
    EXPECT_TRUE(data.value(QStringLiteral("zfb_au")).isNull()) << "no Alipay account bound yet";
    // tid is the user id plus 100000: id 3 gives 100003.
    EXPECT_EQ(data.value(QStringLiteral("tid")).toString(), QString::number(100000 + demo->id));
    // A second read equals the first, so no figure changes from one request to the next.
    EXPECT_EQ(profile(), reply) << "the same figures every time";
}

TEST_F(ProfileRoutesTest, RefusesAnUnknownOrMissingTokenAndUnsignedRequests)
{
    // Both routes refuse an empty or unknown token with the login message, even when the update
    // carries a field.
    for (const char* token : {"", "no-such-token"}) {
        SCOPED_TRACE(token);
        for (const QString& request : {kGetUserInfo, kUpdateUser}) {
            const QJsonObject reply =
                client()
                    .postSigned(request, {{"token", QString::fromLatin1(token)}, {"nickname", "x"}})
                    .json();
            EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(0));
            EXPECT_EQ(reply.value(QStringLiteral("msg")).toString(), QStringLiteral("请先登录"));
        }
    }
    // Unsigned, even the demo token does not get success 1.
    EXPECT_NE(client().post(kGetUserInfo, {{"token", kDemo}}).json().value(QStringLiteral("success")),
              QJsonValue(1));
}

TEST_F(ProfileRoutesTest, UpdateStoresWhatTheClientSendsAndLeavesTheRest)
{
    const QJsonObject before = profile().value(QStringLiteral("data")).toObject();
    // integral is sent along, but it must keep the service's own value while the other three
    // fields are stored.
    const QJsonObject reply = client()
                                  .postSigned(kUpdateUser, {{"token", kDemo},
                                                            {"nickname", "小明"},
                                                            {"email", "xm@example.cn"},
                                                            {"address", "广东省深圳市南山区"},
                                                            {"integral", "999999"}})
                                  .json();
    EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(1));
    EXPECT_EQ(reply.value(QStringLiteral("msg")).toString(), QStringLiteral("修改成功"));

    const QJsonObject after = profile().value(QStringLiteral("data")).toObject();
    EXPECT_EQ(after.value(QStringLiteral("nickname")).toString(), QStringLiteral("小明"));
    EXPECT_EQ(after.value(QStringLiteral("email")).toString(), QStringLiteral("xm@example.cn"));
    EXPECT_EQ(after.value(QStringLiteral("address")).toString(), QStringLiteral("广东省深圳市南山区"));
    EXPECT_EQ(after.value(QStringLiteral("integral")), before.value(QStringLiteral("integral")))
        << "figures are the service's own";
    EXPECT_EQ(after.value(QStringLiteral("phone")), before.value(QStringLiteral("phone")));

    // zfb_au, sent here with realname, is then shown by the profile.
    client().postSigned(kUpdateUser, {{"token", kDemo}, {"realname", "张三"}, {"zfb_au", "zs@alipay.cn"}});
    EXPECT_EQ(profile().value(QStringLiteral("data")).toObject().value(QStringLiteral("zfb_au")).toString(),
              QStringLiteral("zs@alipay.cn"));
}

TEST_F(ProfileRoutesTest, ARenamedUserIsGreetedWithTheNewNameOnEveryPage)
{
    ASSERT_EQ(
        client().postSigned(kUpdateUser, {{"token", kDemo}, {"nickname", "改名后"}}).json().value("success"),
        QJsonValue(1));
    // The session page opened with the token greets by the new name, and the old nickname no
    // longer appears on it.
    const QString sessionPage = page(QStringLiteral("act=api&ctrl=is_app&token=") + kDemo);
    EXPECT_TRUE(sessionPage.contains(QStringLiteral("改名后")));
    EXPECT_FALSE(sessionPage.contains(QStringLiteral("省钱达人")));
    // The accounts store itself holds the new name, not only the profile reply.
    const auto user = server().context().accounts().userForToken(kDemo);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->nickname, QStringLiteral("改名后"));
    EXPECT_EQ(profile().value(QStringLiteral("data")).toObject().value(QStringLiteral("nickname")).toString(),
              QStringLiteral("改名后"));
}

TEST_F(ProfileRoutesTest, AFieldOverItsLengthIsRefusedWholeWithItsLimit)
{
    const QJsonObject before = profile().value(QStringLiteral("data")).toObject();
    struct Case
    {
        const char* field;
        QString value;
        const char* refusal;
    };
    // Limits: nickname 20, address 120, real name 20, QQ 15. One over is refused with its limit
    // named, and a nickname of 900 K characters is refused the same way; after each refusal the
    // profile equals the one before.
    const Case cases[] = {
        {"nickname", QString(900 * 1024, u'a'), "昵称不能超过20个字"},
        {"nickname", QString(21, u'名'), "昵称不能超过20个字"},
        {"address", QString(121, u'路'), "地址不能超过120个字"},
        {"realname", QString(21, u'张'), "真实姓名不能超过20个字"},
        {"qq", QString(16, u'1'), "QQ号不能超过15个字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const QJsonObject reply =
            client().postSigned(kUpdateUser, {{"token", kDemo}, {QLatin1String(c.field), c.value}}).json();
        EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(0));
        EXPECT_EQ(reply.value(QStringLiteral("msg")).toString(), QString::fromUtf8(c.refusal));
        EXPECT_EQ(profile().value(QStringLiteral("data")).toObject(), before);
    }
    // 300 characters is over every editable field's limit, so each answers a message with the
    // over-limit wording.
    for (const QString& field : Profiles::editableFields()) {
        SCOPED_TRACE(field.toStdString());
        const QJsonObject reply =
            client().postSigned(kUpdateUser, {{"token", kDemo}, {field, QString(300, u'x')}}).json();
        EXPECT_TRUE(reply.value(QStringLiteral("msg")).toString().contains(QStringLiteral("不能超过")));
    }
    // Exactly 20 characters, the nickname's limit, is taken.
    EXPECT_EQ(client()
                  .postSigned(kUpdateUser, {{"token", kDemo}, {"nickname", QString(20, u'名')}})
                  .json()
                  .value(QStringLiteral("success")),
              QJsonValue(1));
}

// An emoji or a rare Chinese character is one character, though UTF-16 writes it in two units.
TEST_F(ProfileRoutesTest, FieldLimitsCountCharactersNotUtf16Units)
{
    // One emoji, one character written in two UTF-16 units.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // A rare character, also two UTF-16 units.
    const QString rare = QString::fromUtf8("\xF0\xA0\x80\x80");
    struct Case
    {
        const char* field;
        QString value;
        bool taken;
    };
    // 11 emoji are 22 units but 11 characters, so they are taken; 20 are taken and 21 refused; one
    // ordinary character and 19 emoji make 20; the address takes 120 rare characters but not 121.
    const Case cases[] = {
        {"nickname", emoji.repeated(11), true},
        {"nickname", emoji.repeated(20), true},
        {"nickname", emoji.repeated(21), false},
        {"nickname", QStringLiteral("省") + emoji.repeated(19), true},
        {"address", rare.repeated(120), true},
        {"address", rare.repeated(121), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const QJsonObject reply =
            client().postSigned(kUpdateUser, {{"token", kDemo}, {QLatin1String(c.field), c.value}}).json();
        EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(c.taken ? 1 : 0));
        const QJsonObject stored = profile().value(QStringLiteral("data")).toObject();
        // A taken value is stored exactly; after a refusal the stored value differs from what was
        // sent.
        EXPECT_EQ(stored.value(QLatin1String(c.field)).toString() == c.value, c.taken);
    }
}

TEST_F(ProfileRoutesTest, TheAccountPagesShowTheTokensUsersFiguresOrAskForTheLogin)
{
    const QJsonObject data = profile().value(QStringLiteral("data")).toObject();
    struct Case
    {
        const char* page;
        QString figure;
    };
    // Each page shows one figure from the profile: the level, the integral as a whole number, and
    // the commission text.
    const Case cases[] = {
        {"mod=wap&act=memgrade&ctrl=grade&token=", data.value(QStringLiteral("vip")).toString()},
        {"mod=wap&act=paybalance&ctrl=integral&token=",
         QString::number(data.value(QStringLiteral("integral")).toInteger())},
        {"mod=wap&act=drawals&ctrl=withdrawal&token=", data.value(QStringLiteral("commission")).toString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // With the token the figure shows and the login prompt does not; without it the prompt
        // shows and the figure does not.
        const QString signedIn = page(QString::fromLatin1(c.page) + kDemo);
        EXPECT_TRUE(signedIn.contains(c.figure));
        EXPECT_FALSE(signedIn.contains(QStringLiteral("请先登录")));
        const QString anonymous = page(QString::fromLatin1(c.page));
        EXPECT_TRUE(anonymous.contains(QStringLiteral("请先登录")));
        EXPECT_FALSE(anonymous.contains(c.figure));
    }
    // The demo user has no Alipay account bound at this point, so the withdrawal page asks for
    // one.
    EXPECT_TRUE(page(QStringLiteral("mod=wap&act=drawals&ctrl=withdrawal&token=") + kDemo)
                    .contains(QStringLiteral("没有绑定支付宝，请先绑定")))
        << "the withdrawal asks for the Alipay account first";
}

// A binding the service cannot take is refused with its reason and leaves the profile as it was: a
// phone number or an address of another account, and a second Alipay account.
TEST_F(ProfileRoutesTest, UpdateRefusesABindingThatBelongsElsewhereOrIsFinal)
{
    Accounts& accounts = server().context().accounts();
    // The other account gets a token and takes an email, and the demo user binds an Alipay
    // account, so each case below has something to collide with.
    const auto other = accounts.userForName(QStringLiteral("13700137000"));
    ASSERT_TRUE(other);
    ASSERT_TRUE(accounts.addToken(other->id, QStringLiteral("other-token")));
    client().postSigned(kUpdateUser, {{"token", "other-token"}, {"email", "taken@example.cn"}});
    client().postSigned(kUpdateUser, {{"token", kDemo}, {"realname", "张三"}, {"zfb_au", "zs@alipay.cn"}});
    const QJsonObject before = profile().value(QStringLiteral("data")).toObject();
    // A new phone goes through only with its code checked, as the binding screens do.
    VerificationCodes codes(server().context().database().handle());
    const qint64 now = Clock::current().nowMs() / 1000;
    // The code is issued and checked at the clock's current second, before any case runs.
    const auto code = codes.issue(QStringLiteral("13900139000"), now);
    ASSERT_TRUE(code);
    ASSERT_EQ(codes.check(QStringLiteral("13900139000"), *code, now), VerificationCodes::Verdict::Accepted);

    struct Case
    {
        QVariantMap fields;
        const char* refusal;
    };
    // A null refusal marks an accepted case. The same Alipay account with the same real name is no
    // change, so the phone in that case is stored; an empty email is taken too.
    const Case cases[] = {
        {{{"phone", "13700137000"}}, "该手机号已绑定其他账号"},
        {{{"email", "taken@example.cn"}}, "该邮箱已绑定其他账号"},
        {{{"realname", "李四"}, {"zfb_au", "ls@alipay.cn"}}, "支付宝只能绑定一次，如要更改请联系客服"},
        {{{"zfb_au", "other@alipay.cn"}}, "支付宝只能绑定一次，如要更改请联系客服"},
        {{{"realname", "张三"}, {"zfb_au", "zs@alipay.cn"}, {"phone", "13900139000"}}, nullptr},
        {{{"email", ""}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.keys().join(QLatin1Char(',')).toStdString());
        QVariantMap fields = c.fields;
        fields.insert(QStringLiteral("token"), kDemo);
        const QJsonObject reply = client().postSigned(kUpdateUser, fields).json();
        // Refused cases come before the accepted ones, so each can compare with the profile read
        // before the loop; accepted cases are checked only by success.
        EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(c.refusal ? 0 : 1));
        if (!c.refusal)
            continue;
        EXPECT_EQ(reply.value(QStringLiteral("msg")).toString(), QString::fromUtf8(c.refusal));
        EXPECT_EQ(profile().value(QStringLiteral("data")).toObject(), before);
    }
    EXPECT_EQ(profile().value(QStringLiteral("data")).toObject().value(QStringLiteral("phone")).toString(),
              QStringLiteral("13900139000"))
        << "the same Alipay account again is no change, so the rest goes through";
}

// The avatar travels as Base64 in a form field, where "+" and "/" must survive; the picture comes
// back, byte for byte, from the address the profile gives as "head_img".
TEST_F(ProfileRoutesTest, AnUploadedAvatarIsServedBackAtTheProfilesHeadImg)
{
    // Pixels come from a fixed seed, so each run makes the same picture, and noise compresses
    // poorly, so the PNG stays large.
    QImage noise(420, 420, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(noise.save(&buffer, "PNG"));
    const QString base64 = QString::fromLatin1(png.toBase64());
    ASSERT_GT(base64.size(), 300 * 1024) << "several hundred KB, as a phone's picture";
    // Both characters must appear, or the upload would not show that they survive the form
    // encoding.
    ASSERT_TRUE(base64.contains(QLatin1Char('+')) && base64.contains(QLatin1Char('/')));

    const QJsonObject reply = client().postSigned(kUpdateUser, {{"token", kDemo}, {"img", base64}}).json();
    EXPECT_EQ(reply.value(QStringLiteral("success")), QJsonValue(1));
    const QString headImg =
        profile().value(QStringLiteral("data")).toObject().value(QStringLiteral("head_img")).toString();
    // The prefix compared is the base address less its last two characters, the same prefix the
    // avatar address below is built on.
    ASSERT_TRUE(headImg.startsWith(server().baseAddress().chopped(2))) << headImg.toStdString();
    const SandboxReply picture = client().get(headImg);
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    EXPECT_EQ(picture.body, png);

    const QJsonObject notAPicture =
        client().postSigned(kUpdateUser, {{"token", kDemo}, {"img", QStringLiteral("aGVsbG8+Pz8/")}}).json();
    EXPECT_EQ(notAPicture.value(QStringLiteral("success")), QJsonValue(0));
    EXPECT_EQ(notAPicture.value(QStringLiteral("msg")).toString(),
              QStringLiteral("头像上传失败，请换一张图片"));
    EXPECT_EQ(profile().value(QStringLiteral("data")).toObject().value(QStringLiteral("head_img")).toString(),
              headImg);
    // An avatar name that climbs up with ../ answers 404.
    EXPECT_EQ(client().get(server().baseAddress().chopped(2) + QStringLiteral("/avatar?name=../x")).status,
              404);
}

TEST_F(ProfileRoutesTest, ATaobaoLoginNamesTheTaobaoAccountInTheProfile)
{
    const auto demo = server().context().accounts().userForToken(kDemo);
    ASSERT_TRUE(demo);
    // three_nickname is null until a Taobao account is linked.
    EXPECT_TRUE(
        profile().value(QStringLiteral("data")).toObject().value(QStringLiteral("three_nickname")).isNull());
    ASSERT_TRUE(
        Profiles(server().context().database().handle()).linkTaobao(*demo, QStringLiteral("淘气小店"), 1));
    const QJsonObject data = profile().value(QStringLiteral("data")).toObject();
    EXPECT_EQ(data.value(QStringLiteral("three_nickname")).toString(), QStringLiteral("淘气小店"));
    EXPECT_EQ(data.value(QStringLiteral("taobao_au")).toString(), QStringLiteral("1"));
}
